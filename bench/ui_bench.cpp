/*
 * Times layout, hit testing, tweening and whole frames of the UI engine. All but the tween
 * benchmark, which uses plain objects, run over the same large widget tree. Each one creates its
 * stepper, builds its scene and takes one step of zero time before the loop, which keeps that
 * first step out of the measurement. The scene also keeps its button objects, which serve as tween
 * targets for the frame benchmark.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/testing/stepper.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

using namespace engine;

// About 5,000 widgets: 4 screen canvases, each with 6 nested canvases (every other one with
// its own sorting order) of 8 panels; a panel is a vertical group of 5 rows, a row a
// horizontal group of an image, a button and two labels.
struct Screen5k {
    // The button objects, one per row: 4 * 6 * 8 * 5 = 960.
    std::vector<GameObject*> cells;
    // Counted in Add, so it covers every node: 4 canvases, 24 nested ones, 192 panels, 960 rows
    // and 3,840 row items make 5,020.
    int widgets = 0;

    RectTransform& Add(std::string name, RectTransform* parent) {
        ++widgets;
        return RectTransform::Create(std::move(name), parent);
    }

    Screen5k() {
        for (int r = 0; r < 4; ++r) {
            auto& root = Add("Canvas" + std::to_string(r), nullptr);
            root.gameObject().AddComponent<Canvas>()->sortingOrder = r;
            for (int n = 0; n < 6; ++n) {
                auto& nested = Add("Nested" + std::to_string(n), &root);
                // Each nested canvas gets its own 0.16 of the parent's width: n = 2 spans 0.32 to
                // 0.48, and the six together reach 0.96.
                nested.SetAnchors({0.16f * n, 0}, {0.16f * n + 0.16f, 1});
                nested.SetSizeDelta({0, 0});
                auto* c = nested.gameObject().AddComponent<Canvas>();
                // True for n = 1, 3 and 5, whose orders are 11, 13 and 15.
                c->overrideSorting = n % 2 == 1;
                c->sortingOrder = 10 + n;
                auto* grid = nested.gameObject().AddComponent<VerticalLayoutGroup>();
                grid->spacing = 2;
                for (int p = 0; p < 8; ++p) {
                    auto& panel = Add("Panel" + std::to_string(p), &nested);
                    panel.SetSizeDelta({300, 130});
                    panel.gameObject().AddComponent<Image>();
                    auto* v = panel.gameObject().AddComponent<VerticalLayoutGroup>();
                    v->childControlWidth = v->childForceExpandWidth = true;
                    v->padding = {4, 4, 4, 4};
                    for (int row = 0; row < 5; ++row) {
                        auto& line = Add("Row" + std::to_string(row), &panel);
                        line.SetSizeDelta({0, 24});
                        auto* h = line.gameObject().AddComponent<HorizontalLayoutGroup>();
                        h->spacing = 3;
                        auto& icon = Add("Icon", &line);
                        icon.SetSizeDelta({24, 24});
                        icon.gameObject().AddComponent<Image>()->sprite = "Icons/potion";
                        auto& button = Add("Use", &line);
                        button.SetSizeDelta({60, 24});
                        button.gameObject().AddComponent<Image>();
                        button.gameObject().AddComponent<Button>();
                        cells.push_back(&button.gameObject());
                        for (int l = 0; l < 2; ++l) {
                            auto& text = Add("Text" + std::to_string(l), &line);
                            text.SetSizeDelta({80, 24});
                            auto* label = text.gameObject().AddComponent<Label>();
                            label->fontSize = 18;
                            label->SetText("<color=#FFD700>1,234</color> gold");
                        }
                    }
                }
            }
        }
    }
};

// The pointer wanders over the screen, pressed two frames out of four.
void MovePointer(InputState& in, int frame) {
    // The steps share no factor with the screen sizes, so x repeats only after 1,920 frames and y
    // after 1,080. At frame 60, x is 2220 % 1920 = 300.
    in.SetMousePosition(
        {static_cast<float>((frame * 37) % 1920), static_cast<float>((frame * 53) % 1080)});
    // Frames 4 and 5 are pressed, 6 and 7 released, so a press and a release each come once in
    // four frames.
    in.SetMouseButton(0, frame % 4 < 2);
}

void BM_Layout(benchmark::State& state) {
    // Declared before the screen, so it is destroyed after it.
    testing::Stepper stepper;
    Screen5k screen;
    stepper.Step(0.0);
    auto& es = EventSystem::current();
    // Layout is called directly, without stepping a frame, which leaves the rest of the frame's
    // work out of the time.
    for (auto _ : state)
        es.RebuildLayout();
    state.counters["widgets"] = screen.widgets;
}

// One pointer moving across the screen, pressed and released every few frames: ray cast,
// enter and exit, down, up and click.
void BM_PointerRouting(benchmark::State& state) {
    testing::Stepper stepper;
    Screen5k screen;
    stepper.Step(0.0);
    auto& es = EventSystem::current();
    auto& in = Input::state();
    int frame = 0;
    for (auto _ : state) {
        // The position is set before BeforeUpdate, and the ray cast then asks Input for it.
        // Raising the frame number first makes the loop start at frame 1.
        MovePointer(in, ++frame);
        in.BeforeUpdate();
        auto hits = es.RaycastAll(Input::mousePosition());
        // Keeps the compiler from dropping the ray cast, whose result is not used otherwise.
        benchmark::DoNotOptimize(hits);
    }
}

// Everything in one frame: input, layout, hit test and routing, 1,000 tweens.
void BM_Frame(benchmark::State& state) {
    testing::Stepper stepper;
    Screen5k screen;
    // There are 960 cells for 1,000 tweens, so the index wraps and the first 40 cells are given a
    // second one.
    for (std::size_t i = 0; i < 1000; ++i)
        Tween::Scale(*screen.cells[i % screen.cells.size()], {1.2f, 1.2f, 1}, 0.5f)
            .SetLoopPingPong()
            .SetEase(i % 2 ? Ease::InOutElastic : Ease::InOutCubic);
    stepper.Step(0.0);
    auto& in = Input::state();
    int frame = 0;
    for (auto _ : state) {
        MovePointer(in, ++frame);
        // A fixed step makes the simulated time depend on the number of iterations and not on the
        // speed of the machine.
        stepper.Step(1.0 / 60.0);
    }
    state.counters["widgets"] = screen.widgets;
    // Read after the loop, so it reports the tweens still running at the end.
    state.counters["tweens"] = Tween::runningCount();
}

// 1,000 tweens alone, on plain objects.
void BM_Tweens(benchmark::State& state) {
    testing::Stepper stepper;
    for (int i = 0; i < 1000; ++i) {
        auto* go = GameObject::Create("t");
        // Odd objects move and even ones rotate, 500 of each, so both kinds of tween weigh equally
        // in the result.
        if (i % 2)
            Tween::MoveLocalY(*go, -1, 1.0f).SetLoopPingPong().SetEase(Ease::InOutCubic);
        else
            Tween::RotateAround(*go, {0, 0, 1}, -360, 1.0f).SetRepeat(-1);
    }
    stepper.Step(0.0);
    for (auto _ : state)
        stepper.Step(1.0 / 60.0);
}

// The names share the UI/ prefix, so a benchmark filter can select the whole group or one part
// such as UI/Tweens.
BENCHMARK(BM_Layout)->Name("UI/Layout/Widgets5k")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerRouting)->Name("UI/HitTest/OnePointer5k")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tweens)->Name("UI/Tweens/Running1k")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Name("UI/Frame/Widgets5kPointerTweens1k")->Unit(benchmark::kMicrosecond);

}  // namespace
