#include "dump_files.h"

#include "cpu_state.h"
#include "system_error.h"
#include "system_error_box.h"
#include "texts.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace emulator {
namespace {

void show(const char* text, const DumpServices& services) {
    services.messages.show({text, texts::kCaptionError, platform::MessageIcon::Information,
                            platform::MessageButtons::Ok, services.owner});
}

// The program's message, then the system's text for the last system error.
void reportFailure(const char* text, const DumpServices& services) {
    show(text, services);
    showSystemError(services.messages);
}

}  // namespace

std::vector<platform::FileFilter> dumpFilters() {
    return {{texts::kDumpFilterText, texts::kDumpFilterPattern},
            {texts::kAllFilesText, texts::kAllFilesPattern}};
}

platform::FileDialogRequest dumpFileRequest(const char* caption, void* owner) {
    platform::FileDialogRequest request;
    request.caption = caption;
    request.filters = dumpFilters();
    // With an error_code, current_path does not throw when the current folder is gone; the request
    // then keeps its default folder.
    std::error_code error;
    const auto folder = std::filesystem::current_path(error);
    if (!error) request.folder = folder.string();
    request.owner = owner;
    return request;
}

bool readDumpFile(const std::string& path, std::uint8_t* memory, const DumpServices& services) {
    // One byte more than fits tells an oversized file.
    std::string bytes;
    const platform::FileResult read =
        services.files.readFile(path, bytes, cpustate::kMemorySize + 1);
    if (!read) {
        const char* text =
            read.step == platform::FileResult::Open ? texts::kOpenFailed : texts::kReadFailed;
        reportFailure(text, services);
        return false;
    }
    if (bytes.size() > cpustate::kMemorySize) {
        show(texts::kFileTooLarge, services);
        return false;
    }
    std::memcpy(memory, bytes.data(), bytes.size());
    return true;
}

bool writeDumpFile(const std::string& path, const std::uint8_t* bytes, std::size_t length,
                   const DumpServices& services) {
    if (services.files.isReadOnly(path)) {
        platform::setLastSystemError(EACCES);
        reportFailure(texts::kOpenFailed, services);
        return false;
    }
    const platform::FileResult written = services.files.replaceFile(
        path, std::string_view(reinterpret_cast<const char*>(bytes), length));
    if (!written) {
        const char* text =
            written.step == platform::FileResult::Open ? texts::kOpenFailed : texts::kWriteFailed;
        reportFailure(text, services);
        return false;
    }
    return true;
}

}  // namespace emulator
