#include "FuzzInput.h"
#include "ReferenceIntegerText.h"
#include "number/ParseInteger.h"
#include "support/IntegerReadingPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace plandor {
namespace {

void ExpectAgreement(const std::vector<std::uint8_t>& bytes, const std::string& label) {
    const std::u16string text = fuzz::TextFromBytes(bytes.data(), bytes.size());
    EXPECT_EQ(ParseInteger(text), reference::ParseInteger(text)) << label;
    const std::string argument(bytes.begin(), bytes.end());
    EXPECT_EQ(ParseInteger(argument), reference::ParseInteger(argument)) << label;
}

TEST(IntegerTextAgainstReference, AgreesOnTheSeedCorpus) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PLANDOR_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        ExpectAgreement({std::istreambuf_iterator<char>(in), {}}, entry.path().filename());
        ++files;
    }
    EXPECT_GT(files, 0) << "no corpus at " << PLANDOR_FUZZ_CORPUS;
}

TEST(IntegerTextAgainstReference, AgreesOnSeededRandomTexts) {
    // Texts built from the characters that matter, so that numbers come up often.
    static constexpr std::string_view kAlphabet = " +-$xX0123456789aAfFgG.,\x80\xc1";
    std::mt19937 random(20261215);
    std::uniform_int_distribution<size_t> length(0, 14);
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    for (int i = 0; i < 200000; ++i) {
        std::vector<std::uint8_t> bytes(length(random));
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(kAlphabet[pick(random)]);
        ExpectAgreement(bytes, std::string(bytes.begin(), bytes.end()));
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace plandor
