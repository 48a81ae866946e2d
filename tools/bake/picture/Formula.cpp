/*
 * Fills the braces in a text from a table of variables. substitute cuts out each pair of braces
 * and passes the content to evaluate, which returns a variable's text as it stands or else has a
 * Calculator work out the formula. The calculator consumes the formula from the front; sum calls
 * product and product calls factor, and this nesting gives the precedence.
 */
#include "bake/picture/Formula.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "bake/Failure.h"
#include "bake/Strings.h"

namespace bake {
namespace {

/// Evaluates + - * / %, brackets, floor, and sin and cos of degrees, by recursive descent.
class Calculator {
public:
    Calculator(std::string_view formula, const Variables& variables) : rest_(formula), variables_(variables) {}

    double result() {
        const double value = sum();
        if (!trim(rest_).empty()) fail("unexpected \"{}\"", rest_);
        return value;
    }

private:
    // Spaces are skipped even if the symbol is absent; factor relies on that before it reads a
    // word.
    bool take(char symbol) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Working from left to right makes 10 - 4 - 3 equal 3.
    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The result takes the sign of the left side: -7 % 3 gives -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        constexpr double kDegree = std::numbers::pi / 180;
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) fail("a bracket is not closed");
            return value;
        }
        std::string word;
        for (; !rest_.empty() && (std::isalnum(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.');
             rest_.remove_prefix(1)) {
            word += rest_[0];
        }
        // A function takes one factor, so sin 30 * 2 means (sin 30) * 2, which is 1.
        if (word == "sin") return std::sin(factor() * kDegree);
        if (word == "cos") return std::cos(factor() * kDegree);
        if (word == "floor") return std::floor(factor());
        return toNumber(variables_.contains(word) ? variables_.at(word) : word);
    }

    std::string_view rest_;
    const Variables& variables_;
};

std::string evaluate(const std::string& formula, const Variables& variables) {
    // A plain name bypasses the arithmetic, so its value need not be a number.
    if (variables.contains(formula)) return variables.at(formula);
    // The format keeps six significant digits: 208 stays 208, and 1 / 3 becomes 0.333333.
    return within("{" + formula + "}", [&] { return fmt::format("{:g}", Calculator(formula, variables).result()); });
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) fail("a brace is not closed in \"{}\"", text);
        result += text.substr(0, open);
        result += evaluate(trim(text.substr(open + 1, close - open - 1)), variables);
        // What was put in is not searched again, so braces in a value stay.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace bake
