/*
 * Runs the application with mainWindow and returns its exit status.
 */
#include "main/windows.h"
#include "ui/application.h"

int main() {
    return ui::Application(mainWindow).run();
}
