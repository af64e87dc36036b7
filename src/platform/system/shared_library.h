#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// A library of code, loaded by name and unloaded with this object.
class TSharedLibrary {
public:
    // Null when the folder has no such library, in any letter case, or it cannot be loaded.
    static std::unique_ptr<TSharedLibrary> Load(const std::filesystem::path& folder,
                                                std::string_view name);

    // One that the system has installed, by its file name; null likewise.
    static std::unique_ptr<TSharedLibrary> LoadInstalled(const char* name);

    explicit TSharedLibrary(void* handle) : Handle_(handle) {}
    TSharedLibrary(const TSharedLibrary&) = delete;
    TSharedLibrary& operator=(const TSharedLibrary&) = delete;
    ~TSharedLibrary();

    // Null when the library has no such export.
    template <typename TFunction>
    TFunction* Find(const char* name) const {
        return reinterpret_cast<TFunction*>(FindAddress(name));
    }

private:
    void* FindAddress(const char* name) const;

    void* Handle_;
};

}  // namespace platform
