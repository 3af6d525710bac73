#pragma once
// A smooth function of time read at any instant from its values at the whole multiples of a
// step, each value computed when an instant first needs it, through Lagrange's cubic on the
// four nearest (Abramowitz and Stegun 25.2.13). Between the middle two the error is at most
// 3/128 h^4 max|f''''| (the node polynomial (u+1)u(u-1)(u-2) peaks at 9/16, over 4!).

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace phenomena {

// Value has + and a product with a double on the left, as Vec3 has.
template <typename Value>
class CubicSamples {
public:
    CubicSamples(double step, std::function<Value(double)> sample)
        : step_(step)
        , sample_(std::move(sample))
    {}

    Value at(double x) const
    {
        const double t = x / step_;
        const auto n = long(std::floor(t));
        const double u = t - double(n);  // in [0, 1), between the second and third node
        const double w0 = -u * (u - 1) * (u - 2) / 6;
        const double w1 = (u + 1) * (u - 1) * (u - 2) / 2;
        const double w2 = -(u + 1) * u * (u - 2) / 2;
        const double w3 = (u + 1) * u * (u - 1) / 6;
        const Value p0 = node(n - 1);
        const Value p1 = node(n);
        const Value p2 = node(n + 1);
        const Value p3 = node(n + 2);
        return w0 * p0 + w1 * p1 + w2 * p2 + w3 * p3;
    }

private:
    const Value& node(long number) const
    {
        if (values_.empty())
            first_ = number;
        if (number < first_) {
            values_.insert(values_.begin(), std::size_t(first_ - number), std::nullopt);
            first_ = number;
        }
        const auto index = std::size_t(number - first_);
        if (index >= values_.size())
            values_.resize(index + 1);
        std::optional<Value>& v = values_[index];
        if (!v)
            v = sample_(double(number) * step_);
        return *v;
    }

    double step_;
    std::function<Value(double)> sample_;
    mutable long first_ = 0;
    mutable std::vector<std::optional<Value>> values_;
};

}  // namespace phenomena
