// SPDX-License-Identifier: GPL-3.0-or-later
// A fading button blends its target look over what it shows every 15 ms, and
// each step repaints it: a step must stay well under a millisecond (target
// 0.5 ms) on a dialog's 65 x 22 button and a wide 200 x 30 one. Also what a
// button's looks cost to draw when its size, caption or focus changes, and a
// repaint of a settled button through the style.
#include "skin/ui/ButtonLooks.h"
#include "skin/ui/ButtonStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <benchmark/benchmark.h>

namespace {

using namespace zephyr::skin;

PushButtonLook lookOfSize(int width, int height) {
    PushButtonLook look;
    look.size = QSize(width, height);
    look.text = QStringLiteral("Open");
    look.font = QApplication::font();
    look.focus = true;
    return look;
}

void BM_FadeStep(benchmark::State& state) {
    const PushButtonLook look = lookOfSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage shown = drawButtonLook(look, ButtonState::Normal, QApplication::style());
    const QImage target = drawButtonLook(look, ButtonState::Hover, QApplication::style());
    int level = 70;
    for (auto _ : state) {
        blendFadeStep(shown, target, level);
        level = level >= 252 ? 70 : level + 3;
        benchmark::DoNotOptimize(shown.constBits());
    }
}

void BM_DrawLook(benchmark::State& state) {
    const PushButtonLook look = lookOfSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(drawButtonLook(look, ButtonState::Hover, QApplication::style()));
}

// A settled button painted by the style, as on every repaint and fade step.
void BM_PaintButton(benchmark::State& state) {
    QPushButton button(QStringLiteral("Open"));
    button.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    button.ensurePolished();
    QImage canvas(button.size(), QImage::Format_ARGB32_Premultiplied);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    for (auto _ : state) {
        QPainter painter(&canvas);
        button.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &button);
    }
}

}  // namespace

BENCHMARK(BM_FadeStep)->Args({65, 22})->Args({200, 30})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLook)->Args({65, 22})->Args({200, 30})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintButton)->Args({65, 22})->Args({200, 30})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new ButtonStyle);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
