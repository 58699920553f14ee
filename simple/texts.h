#pragma once
// The sample plug-in's own texts, byte for byte as the user sees them.

namespace simple::texts {

inline constexpr const char kDeviceName[] = "Простейший пример";  // string 5801
inline constexpr const char kWindowTitle[] = "Кнопочки-лампочки";
inline constexpr const char kWindowClass[] = "SimplePort";  // the window's objectName

}  // namespace simple::texts
