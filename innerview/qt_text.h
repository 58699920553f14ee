// The model's texts are UTF-8; the windows show them as QString.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace innerview {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace innerview
