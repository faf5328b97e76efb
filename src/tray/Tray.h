#pragma once
// The program's one notification-area icon and its balloon messages.
#include <string>
#include <string_view>

namespace zephyr::tray {

inline constexpr std::string_view kTip = "Zephyr V5.0";
inline constexpr std::string_view kBalloonTitle = "Zephyr V5.0";

// The notification record's text fields hold at most these many bytes.
inline constexpr std::size_t kTipBytes = 127;
inline constexpr std::size_t kBalloonTextBytes = 255;
inline constexpr std::size_t kBalloonTitleBytes = 63;

enum class BalloonIcon { None, Information, Warning, Error };

class Tray {
public:
    virtual ~Tray() = default;
    // Adds the icon, or refreshes it when it is already there (a lost icon comes back).
    virtual void add(const std::string& iconFile, std::string_view tip) = 0;
    virtual void balloon(std::string_view title, std::string_view text, BalloonIcon icon) = 0;
    virtual void remove() = 0;
};

}  // namespace zephyr::tray
