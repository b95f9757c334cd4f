#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "task/GivenPoint.h"
#include "task/ReadError.h"

namespace plandor::task {

// What was read, or the error saying which part of the text is wrong and why.
template <typename T> class [[nodiscard]] Reading {
public:
    Reading(T value) : result_(std::move(value)) {}
    Reading(ReadError error) : result_(std::move(error)) {}
    static Reading Wrong(ErrorKind kind, std::string_view part, std::string text = {},
                         std::string other = {}) {
        return Reading(ReadError{kind, std::move(text), std::move(other), 0, part});
    }
    // Another reading's failure, passed on.
    template <typename U> static Reading WrongAs(const Reading<U>& failed) {
        return Reading(*failed.Error());
    }

    const T* Value() const { return std::get_if<T>(&result_); }
    const ReadError* Error() const { return std::get_if<ReadError>(&result_); }
    std::string_view ErrorPart() const {
        const auto* error = Error();
        return error != nullptr ? error->part : std::string_view();
    }

private:
    std::variant<T, ReadError> result_;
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
