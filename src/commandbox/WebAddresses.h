// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web services the box searches and opens. The text is appended as typed,
// without percent-encoding.
#include <string>
#include <string_view>

namespace zephyr::commandbox {

inline constexpr std::string_view kBaiduHost = "www.baidu.com";
inline constexpr std::string_view kGoogleHost = "www.google.com";
inline constexpr std::string_view kQQSpaceHost = "user.qzone.qq.com";

inline std::string baiduSearchAddress(std::string_view text) {
    return "http://" + std::string(kBaiduHost) + "/s?wd=" + std::string(text);
}
inline std::string googleSearchAddress(std::string_view text) {
    return "http://" + std::string(kGoogleHost) + "/search?hl=zh-CN&source=hp&q=" + std::string(text);
}
inline std::string qqSpaceAddress(std::string_view number) {
    return "http://" + std::string(kQQSpaceHost) + "/" + std::string(number);
}

}  // namespace zephyr::commandbox
