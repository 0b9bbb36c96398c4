/*
 * Starts run_main_menu through run_main and exits with the status it returns.
 */
#include "main_menu.h"
#include "program.h"

int main(int argc, char** argv) {
  return morvane::run_main("MVMENU", argc, argv, morvane::menu::run_main_menu);
}
