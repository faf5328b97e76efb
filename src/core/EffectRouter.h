// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands each effect the rules return to the one part that carries out its kind,
// in the order the rules gave them. The program says once, at start-up, who
// carries out what.
#include "core/Effects.h"

#include <array>
#include <functional>
#include <utility>
#include <variant>

namespace zephyr {

class EffectRouter {
public:
    // Told of an effect that no part carries out.
    using Unhandled = std::function<void(const Effect&)>;

    template <class Kind>
    void carry(std::function<void(const Kind&)> carrier) {
        carriers_[indexOf<Kind>()] = [c = std::move(carrier)](const Effect& e) { c(std::get<Kind>(e)); };
    }
    void onUnhandled(Unhandled report) { unhandled_ = std::move(report); }

    // Carries out the effects in order. An effect no part can carry out yet
    // earns no balloon after it: the balloon would announce what did not happen.
    void run(const Effects& effects) const {
        bool quiet = false;
        for (const Effect& effect : effects) {
            if (quiet && std::holds_alternative<BalloonEffect>(effect)) continue;
            if (const auto& carrier = carriers_[effect.index()]) {
                carrier(effect);
            } else {
                quiet = true;
                if (unhandled_) unhandled_(effect);
            }
        }
    }

private:
    template <class Kind, std::size_t I = 0>
    static constexpr std::size_t indexOf() {
        static_assert(I < std::variant_size_v<Effect>, "not an effect");
        if constexpr (std::is_same_v<std::variant_alternative_t<I, Effect>, Kind>) return I;
        else return indexOf<Kind, I + 1>();
    }

    std::array<std::function<void(const Effect&)>, std::variant_size_v<Effect>> carriers_;
    Unhandled unhandled_;
};

}  // namespace zephyr
