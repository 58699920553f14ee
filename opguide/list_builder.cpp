#include "list_builder.h"

#include <memory>

#include "cp1251.h"

namespace opguide {

TStringList* buildList(std::span<const std::string_view> lines) {
    // Held by a unique_ptr until complete: running out of memory half-way releases the lines
    // built so far and lets std::bad_alloc reach the caller.
    auto list = std::make_unique<TStringList>();
    for (std::string_view stored : lines) {
        std::string line = platform::utf8ToCp1251(stored);  // one byte per character from here
        if (!line.empty() && line.size() < kLineWidth) line.resize(kLineWidth, ' ');
        list->Add(std::move(line));
    }
    return list.release();
}

}  // namespace opguide
