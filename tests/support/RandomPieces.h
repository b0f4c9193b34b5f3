#pragma once

// Random texts for the property tests: up to a number of pieces, each picked at random.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

/// Between none and maxPieces pieces, each drawn from pieces.
inline std::string randomPieces(std::mt19937& random, const std::vector<std::string>& pieces, int maxPieces)
{
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, maxPieces)(random);
    for (int index = 0; index < count; ++index)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    return text;
}
