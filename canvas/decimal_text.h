// Integers written as decimal text.
#pragma once

// Longest text of an int: a minus sign, ten digits and the terminating NUL.
constexpr int DecimalTextCapacity = 12;

// Writes value in decimal, with a leading minus sign when negative and no leading zeros, followed
// by a NUL; returns the position of that NUL.
char* WriteDecimal(int value, char* out);
