// Constant tables of questions and menus are defined between MORVANE_TABLES_BEGIN and
// MORVANE_TABLES_END. GCC 12 at -O3 warns that unwinding a table's construction part-way
// destroys members not yet built (a false -Wmaybe-uninitialized of that compiler); other
// compilers need nothing.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#define MORVANE_TABLES_BEGIN \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define MORVANE_TABLES_END _Pragma("GCC diagnostic pop")
#else
#define MORVANE_TABLES_BEGIN
#define MORVANE_TABLES_END
#endif
