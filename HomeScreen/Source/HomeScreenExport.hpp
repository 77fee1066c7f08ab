#pragma once

// Marks the classes and functions that libHomeScreen.so exports; everything else stays hidden.
#define HS_EXPORT __attribute__ ((visibility ("default")))
