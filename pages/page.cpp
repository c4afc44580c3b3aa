/*
 * Gives pages their shared menu: one item unloads the page and shows the start-up form, the other
 * ends the program. A page may rename the exit item.
 */
#include "pages/page.h"

#include "ui/application.h"

namespace pages {

Page::Page(ui::Application& application, std::string_view name, const ui::FormDesign& design,
           std::string_view exitItem)
    : Form(application, name, design) {
    menuBar({
        {"mnuGoBack", "&Go Back", [this] { mnuGoBack_Click(); }},
        {exitItem, "E&xit Program", [this] { mnuExit_Click(); }},
    });
}

void Page::mnuGoBack_Click() {
    app.Unload(*this);
    app.Show(app.startUp);
}

void Page::mnuExit_Click() {
    app.End();
}

} // namespace pages
