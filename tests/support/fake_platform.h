/*
 * Replaces the keyboard, message boxes, display and resources of the platform with objects in
 * memory. Tests set the input through plain fields or methods such as Press and Add, and the code
 * under test reads it through the platform's interfaces. What it shows to the user is kept for the
 * test to look at.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/message_boxes.h"
#include "platform/resource_library.h"
#include "platform/text.h"

namespace tests {

class TFakeKeyboard final : public platform::TKeyboard {
public:
    // The hook is not owned; it must live until it is replaced or no more keys are sent.
    void SetHook(platform::DKeyHook* hook) override { Hook_ = hook; }
    bool IsDown(platform::TVirtualKey key) const override { return Down_.contains(key); }

    // These tell whether the hook swallowed the key.
    bool Press(platform::TVirtualKey key) {
        // Noted before the hook is called, so IsDown already gives true inside KeyDown. A second
        // press without a release calls the hook again but leaves the set as it is.
        Down_.insert(key);
        return Hook_ != nullptr && Hook_->KeyDown(key);
    }
    bool Release(platform::TVirtualKey key) {
        Down_.erase(key);
        return Hook_ != nullptr && Hook_->KeyUp(key);
    }

    void Tap(platform::TVirtualKey key) {
        Press(key);
        Release(key);
    }

private:
    platform::DKeyHook* Hook_ = nullptr;
    std::set<platform::TVirtualKey> Down_;
};

struct TFakeMessageBoxes final : platform::TMessageBoxes {
    void Show(platform::TMessageKind, const std::string& text) override { Shown.push_back(text); }
    bool Confirm(const std::string& question) override {
        // Questions join the same list as messages, so their order can be checked.
        Shown.push_back(question);
        return Answer;
    }

    std::vector<std::string> Shown;
    bool Answer = true;
};

struct TFakeDisplay final : platform::TDisplay {
    platform::TSize ScreenSize() const override { return Size; }
    int BitsPerPixel() const override { return Depth; }

    platform::TSize Size{1024, 768};
    int Depth = 24;
};

class TFakeResourceLibrary final : public platform::TResourceLibrary {
public:
    void Add(platform::TResourceKind kind, std::string_view name, platform::TBytes bytes) {
        // Names are put in lower case here and in Find, so "Back" and "BACK" are one resource.
        // Adding it again replaces the bytes.
        Resources_[{kind, platform::ToLower(name)}] = std::move(bytes);
    }

    std::optional<platform::TByteView> Find(platform::TResourceKind kind,
                                            std::string_view name) const override {
        // The result is a view into the stored bytes, not a copy, so it holds only until that
        // resource is replaced.
        const auto found = Resources_.find({kind, platform::ToLower(name)});
        return found == Resources_.end() ? std::nullopt
                                         : std::optional<platform::TByteView>(found->second);
    }

private:
    std::map<std::pair<platform::TResourceKind, std::string>, platform::TBytes> Resources_;
};

}  // namespace tests
