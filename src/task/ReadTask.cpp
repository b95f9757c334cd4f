/*
 * Turns a typed line into a task: the line is cut into words, each word is read as a point, an
 * edge, a solid or an origin, and the results are gathered with checks on how many there are.
 * ReadTaskWords and ReadTask share the same path through SplitWords, ReadWord and ReadWords, and
 * the first word that fails ends the reading with its error. SetSolid then carries a solid that
 * was read into a problem. Words and the error parts set here are views into the caller's text, so
 * that text must outlive them.
 */
#include "task/ReadTask.h"

#include <algorithm>
#include <memory>

#include "number/ParseInteger.h"
#include "solid/Box.h"

namespace plandor::task {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The bytes of the space at the start of text: a blank, a tab or a line's end, and the
// no-break spaces a worksheet's text holds when copied; 0 for anything else.
std::size_t SpaceAt(std::string_view text) {
    // Whole byte sequences are compared, because in UTF-8 the no-break spaces take two and three
    // bytes; skipping by the returned size leaves no stray bytes behind.
    for (const std::string_view space : {" ", "\t", "\n", "\r", "\u00A0", "\u202F"}) {
        if (text.starts_with(space))
            return space.size();
    }
    return 0;
}

std::string_view SkipSpaces(std::string_view text) {
    for (std::size_t space = SpaceAt(text); space > 0; space = SpaceAt(text))
        text.remove_prefix(space);
    return text;
}

// Whether the next word, after any spaces, names something: "K=", "P12=", "kocka=".
bool StartsNamedWord(std::string_view text) {
    text = SkipSpaces(text);
    // The first character must be a letter, so in "ABFE@1/4; 1/2" the second number does not pass
    // for a new word, while "L=BF" does.
    if (text.empty() || !IsLetter(text.front()))
        return false;
    const std::size_t end =
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    return end != std::string_view::npos && text[end] == '=';
}

// Where the word at the start of text ends: at a space, a comma or a semicolon between words,
// but not inside brackets, nor at a decimal comma, nor at the spaces after a semicolon that
// goes on with the point's next number.
std::size_t WordEnd(std::string_view text) {
    // In "N=ABFE@1/4; 1/2 L=BF" the semicolon is followed by a number, so the scan goes on and
    // jumps the space after it; the next space follows the digit 2, so the word ends there as
    // "N=ABFE@1/4; 1/2".
    int depth = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        const std::string_view rest = text.substr(at);
        if (c == '[') {
            ++depth;
        } else if (c == ']') {
            // Held at zero so that a stray closing bracket does not push the depth below it, which
            // would hide every later separator from the depth == 0 branch.
            depth = std::max(depth - 1, 0);
        } else if (depth == 0) {
            if (SpaceAt(rest) > 0) {
                const std::string_view after = SkipSpaces(rest);
                if (at == 0 || text[at - 1] != ';' || after.empty() || StartsNamedWord(after))
                    return at;
                // What is left after the spaces is a suffix of text, so the difference in sizes is
                // its offset.
                at = text.size() - after.size();
                continue;
            }
            // A comma is decimal only with a digit on both sides: "kocka=2,5" stays whole, while
            // "L=BF:1:2,M=GH" is cut because a letter follows.
            const bool decimalComma =
                c == ',' && at > 0 && IsDigit(text[at - 1]) && rest.size() > 1 && IsDigit(rest[1]);
            if (c == ',' && !decimalComma)
                return at;
            // "K=AE;L=BF" is cut here, as is a semicolon with nothing after it; "ABFE@1/4;1/2" is
            // not, since its semicolon separates the two coefficients of one point.
            if (c == ';' && (SkipSpaces(rest.substr(1)).empty() || StartsNamedWord(rest.substr(1))))
                return at;
        }
        ++at;
    }
    return at;
}

// The words of the text, as views into it.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        text = SkipSpaces(text);
        // Runs of separators are skipped together, so "K=AE,, ; L=BF" gives two words and no empty
        // one.
        while (!text.empty() && (text.front() == ',' || text.front() == ';'))
            text = SkipSpaces(text.substr(1));
        if (text.empty())
            return words;
        // The text now starts with neither a space, a comma nor a semicolon, so WordEnd returns at
        // least 1 and the loop advances.
        const std::size_t end = WordEnd(text);
        // An unclosed bracket runs to the end of the text, with the spaces the text ends in.
        const std::size_t kept = text.substr(0, end).find_last_not_of(" \t");
        words.push_back(text.substr(0, kept == std::string_view::npos ? end : kept + 1));
        text.remove_prefix(end);
    }
}

std::string Small(std::string_view name) {
    std::string small(name);
    // Just A to Z are changed; other bytes stay as they are, which keeps the UTF-8 sequences of
    // accented letters intact.
    std::transform(small.begin(), small.end(), small.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return small;
}

bool NamesTheEdge(std::string_view name) {
    const std::string small = Small(name);
    return small == "kocka" || small == "hrana";
}

bool NamesTheSolid(std::string_view name) {
    const std::string small = Small(name);
    return small == "teleso";
}

bool NamesTheOrigin(std::string_view name) {
    const std::string small = Small(name);
    return small == "pociatok" || small == "počiatok";
}

// A word's value together with the text it came from, which ReadTask needs to point at a word that
// is fine alone but wrong beside the others.
struct Word {
    std::string_view text;
    TaskWord value;
};

Reading<Word> ReadWord(std::string_view text) {
    // Tested before looking for "=", so an option such as "--cube=6" is reported as not belonging
    // to a task rather than as a badly written point. A lone "-" goes on to the point reader.
    if (text.size() > 1 && text.front() == '-' && (text[1] == '-' || IsLetter(text[1])))
        return Reading<Word>::Wrong(ErrorKind::NotTaskPart, text, std::string(text));
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos && NamesTheEdge(text.substr(0, equals))) {
        const std::string_view value = text.substr(equals + 1);
        // "kocka=" gets its own error here, before ReadEdge could report the empty value as
        // something that is not a number.
        if (value.empty())
            return Reading<Word>::Wrong(ErrorKind::EdgeMissing, text, std::string(text));
        const Reading<TaskEdge> edge = ReadEdge(value);
        if (edge.Error() != nullptr)
            return Reading<Word>::WrongAs(edge);
        return Word{text, *edge.Value()};
    }
    if (equals != std::string_view::npos && NamesTheSolid(text.substr(0, equals))) {
        const Reading<TaskSolid> solid = ReadSolid(text.substr(equals + 1));
        if (solid.Error() != nullptr)
            return Reading<Word>::WrongAs(solid);
        return Word{text, *solid.Value()};
    }
    if (equals != std::string_view::npos && NamesTheOrigin(text.substr(0, equals))) {
        const Reading<Origin> origin = ReadOrigin(text.substr(equals + 1));
        if (origin.Error() != nullptr)
            return Reading<Word>::WrongAs(origin);
        return Word{text, *origin.Value()};
    }
    // Whatever has none of the reserved names is taken for a point, so a misspelt name gets the
    // point reader's error.
    const Reading<GivenPoint> point = ReadGivenPoint(text);
    if (point.Error() != nullptr)
        return Reading<Word>::WrongAs(point);
    return Word{text, *point.Value()};
}

// Text without words is a success with an empty list; ReadTask finds the lack of points later.
Reading<std::vector<Word>> ReadWords(std::string_view text) {
    std::vector<Word> words;
    for (const std::string_view typed : SplitWords(text)) {
        const Reading<Word> word = ReadWord(typed);
        if (word.Error() != nullptr)
            return Reading<std::vector<Word>>::WrongAs(word);
        words.push_back(*word.Value());
    }
    return words;
}

} // namespace

Reading<TaskEdge> ReadEdge(std::string_view text) {
    // A letter edge has length 1, so lengths and coordinates count multiples of it. Capitals do
    // not match here.
    if (text.size() == 1 && text.front() >= 'a' && text.front() <= 'z')
        return TaskEdge{1, std::string(text)};
    const IntegerReading whole = ParseInteger(text);
    if (const auto value = whole.Value())
        return TaskEdge{*value, {}};
    // A whole number that is too large stops here; trying ReadNumber next would lose the reason
    // for the failure.
    if (whole.Error() == IntegerError::OutOfRange)
        return Reading<TaskEdge>::Wrong(ErrorKind::OutOfRange, text, std::string(text));
    const Reading<Rational> number = ReadNumber(text);
    // ReadNumber's own error is replaced, so the message speaks of the edge. The sign is not
    // checked in this function.
    if (number.Value() == nullptr)
        return Reading<TaskEdge>::Wrong(ErrorKind::EdgeNotNumber, text, std::string(text));
    return TaskEdge{*number.Value(), {}};
}

Reading<TaskSolid> ReadSolid(std::string_view text) {
    std::vector<std::string_view> parts;
    // "kvader:6:4:3" gives four parts. Even empty text gives one, so parts[0] exists, and a
    // trailing colon adds an empty last part.
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(
            text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    const std::string kind = Small(parts[0]);
    const bool cube = kind == "kocka" || kind == "cube";
    const bool cuboid = kind == "kvader" || kind == "kváder" || kind == "cuboid";
    if (!cube && !cuboid)
        return Reading<TaskSolid>::Wrong(ErrorKind::UnknownSolid, text, std::string(text));
    // The counts include the kind itself: one edge makes 2 parts, three edges make 4.
    if (parts.size() != (cube ? 2u : 4u))
        return Reading<TaskSolid>::Wrong(
            cube ? ErrorKind::CubeEdgeCount : ErrorKind::CuboidEdgeCount, text, std::string(text));
    TaskSolid solid{cube ? solid::SolidKind::Cube : solid::SolidKind::Cuboid, {}};
    for (std::size_t i = 0; i < 3; ++i) {
        // A cube reads the same part three times, which fills all three edges alike.
        const Reading<TaskEdge> edge = ReadEdge(parts[cube ? 1 : i + 1]);
        if (edge.Error() != nullptr)
            return Reading<TaskSolid>::WrongAs(edge);
        solid.edges[i] = *edge.Value();
    }
    const auto& e = solid.edges;
    const bool letters = !e[0].letter.empty() || !e[1].letter.empty() || !e[2].letter.empty();
    // Either all three edges carry the same letter or none has one: "a:a:a" passes, "a:4:3" and
    // "a:b:a" do not.
    if (letters && !(e[0].letter == e[1].letter && e[1].letter == e[2].letter))
        return Reading<TaskSolid>::Wrong(ErrorKind::CuboidLetters, text, std::string(text));
    // Letter edges need no such test, since ReadEdge gave them length 1.
    if (cuboid && !letters && (e[0].length <= 0 || e[1].length <= 0 || e[2].length <= 0))
        return Reading<TaskSolid>::Wrong(ErrorKind::CuboidNotPositive, text, std::string(text));
    return solid;
}

void SetSolid(section::Problem& problem, const TaskSolid& solid) {
    const auto& e = solid.edges;
    // One letter stands for all three edges, as ReadSolid ensures; it is empty when the lengths
    // are numbers.
    problem.edgeName = e[0].letter;
    if (solid.kind == solid::SolidKind::Cube) {
        section::SetCube(problem, e[0].length);
        return;
    }
    problem.solid =
        std::make_shared<const solid::Solid>(solid::Cuboid(e[0].length, e[1].length, e[2].length));
    // A cuboid from ReadSolid has positive lengths, hence the fixed sign.
    problem.edgeSign = 1;
}

Reading<std::vector<TaskWord>> ReadTaskWords(std::string_view text) {
    const auto words = ReadWords(text);
    if (words.Error() != nullptr)
        return Reading<std::vector<TaskWord>>::WrongAs(words);
    // Keeps the typed order and checks neither counts nor repeated names, unlike ReadTask.
    std::vector<TaskWord> values;
    for (const Word& word : *words.Value())
        values.push_back(word.value);
    return values;
}

Reading<Task> ReadTask(std::string_view line) {
    const auto words = ReadWords(line);
    if (words.Error() != nullptr)
        return Reading<Task>::WrongAs(words);
    std::vector<GivenPoint> points;
    // Runs parallel to points: the same index gives a point and the word it was typed as.
    std::vector<std::string_view> pointWords;
    std::optional<TaskEdge> edge;
    std::optional<Origin> origin;
    std::optional<TaskSolid> solid;
    for (const Word& word : *words.Value()) {
        if (const auto* point = std::get_if<GivenPoint>(&word.value)) {
            points.push_back(*point);
            pointWords.push_back(word.text);
        } else if (const auto* from = std::get_if<Origin>(&word.value)) {
            if (origin)
                return Reading<Task>::Wrong(ErrorKind::OriginTwice, word.text);
            origin = *from;
        } else if (const auto* named = std::get_if<TaskSolid>(&word.value)) {
            // The later word is the one blamed: "kocka=6 teleso=kocka:6" gives SolidTwice at the
            // second word, and the reverse order gives EdgeTwice.
            if (solid || edge)
                return Reading<Task>::Wrong(ErrorKind::SolidTwice, word.text);
            solid = *named;
        } else if (edge || solid) {
            return Reading<Task>::Wrong(ErrorKind::EdgeTwice, word.text);
        } else {
            // The other three alternatives were taken by the branches above, so this get cannot
            // throw.
            edge = std::get<TaskEdge>(word.value);
        }
    }
    const auto three = ThreeGivenPoints(points);
    if (three.Error() != nullptr) {
        // The first point too many, or the second of one name.
        std::string_view part = points.size() > 3 ? pointWords[3] : std::string_view();
        // Runs for exactly three points, where the fault is a repeated name. For "K=AE L=BF K=GH"
        // the match is i = 2, j = 0, and the part is the "K" of the third word. With fewer than
        // three points the part stays empty.
        for (std::size_t i = 0; points.size() == 3 && i < points.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (part.empty() && points[i].name == points[j].name)
                    part = pointWords[i].substr(0, pointWords[i].find('='));
            }
        }
        // ThreeGivenPoints sees points without their typed text, so its error is copied and given
        // the part found here.
        ReadError error = *three.Error();
        error.part = part;
        return error;
    }
    return Task{*three.Value(), edge, origin, solid};
}

} // namespace plandor::task
