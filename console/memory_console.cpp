#include "memory_console.h"
