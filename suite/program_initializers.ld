/* The static initializers of each program's own library, gathered apart from the rest: the
   program image runs only those of the program it is started as (suite_main.cpp), so that no
   start builds the other five programs' tables. Added to GNU ld's own script (INSERT). */
SECTIONS
{
  morvane_init_start : {
    __start_morvane_init_start = .;
    KEEP(*libmorvane_start.a:*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array))
    __stop_morvane_init_start = .;
  }
  morvane_init_menu : {
    __start_morvane_init_menu = .;
    KEEP(*libmorvane_menu.a:*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array))
    __stop_morvane_init_menu = .;
  }
  morvane_init_guide : {
    __start_morvane_init_guide = .;
    KEEP(*libmorvane_guide.a:*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array))
    __stop_morvane_init_guide = .;
  }
  morvane_init_income : {
    __start_morvane_init_income = .;
    KEEP(*libmorvane_income.a:*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array))
    __stop_morvane_init_income = .;
  }
  morvane_init_printsum : {
    __start_morvane_init_printsum = .;
    KEEP(*libmorvane_printsum.a:*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array))
    __stop_morvane_init_printsum = .;
  }
  morvane_init_withhold : {
    __start_morvane_init_withhold = .;
    KEEP(*libmorvane_withhold.a:*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array))
    __stop_morvane_init_withhold = .;
  }
}
INSERT BEFORE .init_array;
