// The program block: the main form on the real window and sound device, run until it is closed.

#include "common/Paths.h"
#include "game/shell/ztMain.h"
#include "platform/AudioBackend.h"
#include "platform/Clock.h"
#include "platform/DisplaySdl.h"
#include "platform/ErrorReporter.h"
#include "platform/GameLoop.h"
#include "platform/InputStates.h"
#include "platform/TextEngine.h"

#include <cstdio>
#include <exception>
#include <memory>

int main() {
    zt::ErrorReporter errors(zt::ErrorReporter::Mode::Interactive, "Vaskaran");
    try {
        const std::filesystem::path gameDir = zt::Paths::ExecutableDir();
        zt::SdlDisplay display("Vaskaran");
        errors.SetWindow(display.Window());
        zt::InputStates input;
        input.EnableJoystick();
        zt::TextEngine text(gameDir / "fonts");
        zt::SystemClock clock;
        zt::GameLoop loop(clock, errors);
        loop.SetDisplay(&display);
        loop.SetInput(&input);

        zt::TfmMain form({display, zt::OpenAudio(), input, errors, &text, gameDir, nullptr, &clock});
        errors.Run([&] { form.FormCreate(); });
        errors.Run([&] { form.DXDrawInitializeSurface(); });

        // The form may change its timer or ask to end in any handler.
        auto follow = [&] {
            loop.SetInterval(form.DXTimer.Interval());
            if (form.Terminated()) {
                loop.Quit();
            }
        };
        loop.OnTick([&] {
            if (form.DXTimer.Enabled) {
                form.Mouse = {loop.MouseX(), loop.MouseY()};
                errors.Run([&] { form.DXTimerTimer(); });
            }
            follow();
        });
        loop.OnKeyDown([&](int virtualKey, const zt::ShiftState& shift) {
            auto key = static_cast<uint16_t>(virtualKey);
            errors.Run([&] { form.FormKeyDown(key, shift); });
            follow();
        });
        loop.OnMouseDown([&](zt::MouseButton button, const zt::ShiftState& shift, int x, int y) {
            form.Mouse = {x, y};
            errors.Run([&] { form.DXDrawMouseDown(button, shift, x, y); });
            follow();
        });
        follow();
        loop.Run();

        form.FormDestroy();
    } catch (const zt::NoDisplayError& e) {
        std::fprintf(stderr, "%s\n", e.what()); // no window for a message box
        return 1;
    } catch (const std::exception& e) {
        errors.Report(e.what());
        return 1;
    }
    return 0;
}
