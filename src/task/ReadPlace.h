#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "task/GivenPoint.h"

namespace plandor::task {

// What was read, or the Slovak sentence saying which part of the text is wrong, and that part:
// a view into the text read, so that a field can mark it; empty where no one part is wrong.
template <typename T> class [[nodiscard]] Reading {
public:
    Reading(T value) : result_(std::move(value)) {}
    static Reading Wrong(std::string error, std::string_view part = {}) {
        return Reading(Failure{std::move(error), part});
    }
    // Another reading's failure, passed on.
    template <typename U> static Reading WrongAs(const Reading<U>& failed) {
        return Wrong(*failed.Error(), failed.ErrorPart());
    }

    const T* Value() const { return std::get_if<T>(&result_); }
    const std::string* Error() const {
        const auto* failure = std::get_if<Failure>(&result_);
        return failure != nullptr ? &failure->error : nullptr;
    }
    std::string_view ErrorPart() const {
        const auto* failure = std::get_if<Failure>(&result_);
        return failure != nullptr ? failure->part : std::string_view();
    }

private:
    struct Failure {
        std::string error;
        std::string_view part;
    };
    explicit Reading(Failure failure) : result_(std::move(failure)) {}
    std::variant<T, Failure> result_;
};

// A number as a teacher types it: whole, a fraction "3/2" or a decimal "1,5" or "1.5", with a
// minus sign (also the typeset one a worksheet shows) and spaces around.
Reading<Rational> ReadNumber(std::string_view text);

// A place as a teacher writes it: a vertex "E"; an edge's midpoint "AE", or the point dividing
// it from its first letter as m : n, "AE:1:2"; a point of the edge's line "AE@3/2" (A + 3/2 ·
// (E − A)); a face's centre "ABCD" (its letters going round it); a point of a face's plane
// "ABFE@1/4;1/2" (A + 1/4 · (B − A) + 1/2 · (E − A)); a diagonal's midpoint "AC", its point
// "AC:1:3" or "AG:1:2" and its line's "AC@3/2", as an edge's; the cube's centre "ABCDEFGH";
// coordinates "[1;-2;1/2]". Numbers other
// than the ratio's may be fractions or decimals, with a minus sign. Small letters are read as
// capitals.
Reading<Place> ReadPlace(std::string_view text);

// "K=AE:1:2": a point's name, then its place; "k=ae" is the same.
Reading<GivenPoint> ReadGivenPoint(std::string_view text);

// The three points of one task, with different names, from those read.
Reading<std::array<GivenPoint, 3>> ThreeGivenPoints(const std::vector<GivenPoint>& points);

// The problem's points as a task gives them, when every one has its place.
std::optional<std::array<GivenPoint, 3>> GivenPointsOf(const section::Problem& problem);

} // namespace plandor::task
