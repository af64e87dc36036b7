#include "platform/system/shared_library.h"

#include <dlfcn.h>

#include "platform/files.h"

namespace platform {

std::unique_ptr<TSharedLibrary> TSharedLibrary::Load(const std::filesystem::path& folder,
                                                     std::string_view name) {
    const auto path = FindFile(std::filesystem::absolute(folder), name);
    return path ? LoadInstalled(path->c_str()) : nullptr;
}

std::unique_ptr<TSharedLibrary> TSharedLibrary::LoadInstalled(const char* name) {
    // The code stays mapped: a thread that was told to stop may still be running it.
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    return handle ? std::make_unique<TSharedLibrary>(handle) : nullptr;
}

TSharedLibrary::~TSharedLibrary() {
    dlclose(Handle_);
}

void* TSharedLibrary::FindAddress(const char* name) const {
    return dlsym(Handle_, name);
}

}  // namespace platform
