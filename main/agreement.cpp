/*
 * Shows the terms of use and acts on the answer. The main window opens this form while its own
 * caption is empty. Accepting writes that caption, unloads this form and shows the main window,
 * and rejecting ends the application. Other files reach the form only through agreementWindow.
 */
#include "main/notices.h"
#include "main/windows.h"
#include "ui/application.h"

using namespace ui;

namespace {

class Form10 : public Form {
public:
    explicit Form10(Application& application)
        : Form(application, "Form10",
               {.caption = "Mirrowin", .at = {2250, 1860, 7125, 4710}, .back = navy, .icon = openBook}) {
        label("Label1", {.at = {360, 480, 6375, 615},
                         .caption = "Mirrowin ",
                         .font = bold(24),
                         .fore = red,
                         .align = Align::Centre});
        label("Label4", {.at = {360, 1080, 6375, 375},
                         .caption = "Complete Version",
                         .font = bold(12),
                         .fore = lightGrey,
                         .align = Align::Centre});
        // The left value is the middle of the band that Label3 fills: 6405 / 2 is 3202 in whole
        // numbers, and 360 more makes 3562. The width is left to autoSize because the notice's
        // length depends on the contact details.
        label("Label2", {.at = {360 + 6405 / 2, 1560, autoSize, 195},
                         .caption = notices::copyright,
                         .fore = SystemColour::InactiveBorder,
                         .align = Align::Centre});
        label("Label5", {.at = {360, 2280, 6375, 255},
                         .caption = "Important Notice",
                         .font = boldUnderlined,
                         .fore = lightGrey,
                         .back = SystemColour::Highlight,
                         .align = Align::Centre});
        label("Label3", {.at = {360, 2640, 6405, 1155},
                         .caption = notices::agreement,
                         .fore = SystemColour::InactiveBorder,
                         .back = SystemColour::Highlight});
        button("Command1", {.at = {840, 3960, 2295, 375}, .caption = "I accept this agreement."},
               [this] { Command1_Click(); });
        button("Command2", {.at = {3840, 3960, 2295, 375}, .caption = "I reject this agreement"},
               [this] { Command2_Click(); });
    }

private:
    void Command1_Click() {
        // Form1::Form_Load takes an empty caption to mean that the terms are not yet accepted, so
        // this text must not be empty.
        app.Load(mainWindow).setCaption("Mirrowin");
        app.Unload(agreementWindow);
        app.Show(mainWindow);
    }

    void Command2_Click() { app.End(); }
};

} // namespace

const FormClass agreementWindow = formClass<Form10>;
