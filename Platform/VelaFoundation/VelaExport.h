// Visibility of the platform layer's symbols, seen from modules built with hidden visibility.
#pragma once

#define VELA_API __attribute__((visibility("default")))
