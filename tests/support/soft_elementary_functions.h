#pragma once

// The elementary functions computed in the software extended type, built apart from the rest
// (the library soft_elementary_functions), for comparison with the hardware type bit for bit.
namespace soft_elementary {

long double sin(long double x);
long double cos(long double x);
long double tan(long double x);
long double atan(long double x);
long double atan2(long double y, long double x);
long double asin(long double x);
long double acos(long double x);
long double log(long double x);
long double log10(long double x);
double hypot(double a, double b);
// The sine and cosine of a double from its one reduction.
void sinCos(double x, double& sine, double& cosine);

} // namespace soft_elementary
