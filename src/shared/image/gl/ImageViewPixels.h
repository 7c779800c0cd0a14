#pragma once
// The size in pixels at which the current plan view shows its world box.
namespace zyl::Image2 {

// box: minimum x, minimum y, maximum x, maximum y of the view. False, with
// the outputs unset, without a current plan view.
bool GetViewPixelSize(double box[4], int &width, int &height, double scale);

} // namespace zyl::Image2
