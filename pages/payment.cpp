/*
 * Shows a request for payment above a coloured text box that holds the address to pay to.
 */
#include "pages/texts/payment.h"
#include "pages/page.h"

using namespace ui;

namespace pages {
namespace {

class Form9 : public Page {
    Label& Label1 = label("Label1", {.at = {360, 240, 4215, 1215},
                                     .font = plain(9.75),
                                     .fore = SystemColour::WindowFrame,
                                     .back = lightGrey});
    // The address is part of the design and is there from construction, while the request in
    // Label1 arrives with Form_Load. It has to stay below 240 + 1215 = 1455, where that label
    // ends.
    TextBox& Text1 = textBox("Text1", {.at = {360, 1800, 4335, 375},
                                       .text = texts::paymentAddress,
                                       .fore = SystemColour::CaptionText,
                                       .back = teal,
                                       .border = true});

public:
    explicit Form9(Application& application)
        : Page(application, "Form9",
               {.caption = " Payment", .at = {6570, 795, 5025, 2415}, .back = lightGrey}) {}

private:
    void Form_Load() override { Label1.setCaption(texts::paymentRequest); }
};

} // namespace

const FormClass payment = formClass<Form9>;

} // namespace pages
