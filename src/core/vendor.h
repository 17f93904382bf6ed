// SPDX-License-Identifier: MIT
// The vendor and maker named on the windows and their links.
#pragma once

#include <string_view>

namespace vistrane::vendor {

inline constexpr std::string_view kName = "Ombrix";
inline constexpr std::string_view kWebsite = "https://www.ombrix.example/";
inline constexpr std::string_view kEmail = "sales@ombrix.example";
// The main window's e-mail link opens a message with this subject.
inline constexpr std::string_view kEmailSubject = "Enquiry";

// The program's maker, linked from the About window.
inline constexpr std::string_view kMakerWebsite = "https://www.ombrix.example/vistrane/";
inline constexpr std::string_view kMakerEmail = "support@ombrix.example";

} // namespace vistrane::vendor
