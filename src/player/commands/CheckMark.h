#pragma once
// The check mark of a menu item, as the play-mode toggles see it. The tray
// menu holds the real items; tests hold a plain flag.
namespace zephyr::player::commands {

class CheckMark {
public:
    virtual ~CheckMark() = default;
    virtual bool checked() const = 0;
    virtual void setChecked(bool on) = 0;
};

// A check mark that is just a flag.
class FlagCheckMark final : public CheckMark {
public:
    explicit FlagCheckMark(bool on = false) : on_(on) {}
    bool checked() const override { return on_; }
    void setChecked(bool on) override { on_ = on; }

private:
    bool on_;
};

}  // namespace zephyr::player::commands
