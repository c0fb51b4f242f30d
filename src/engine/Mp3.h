#pragma once

#include <string_view>

namespace engine
{
/// Whether the bytes start as an MP3 does, with an ID3 tag or an MPEG audio frame, as the mixer takes them to.
bool looksLikeMp3(std::string_view bytes);

/// How long an MP3 held whole lasts, in seconds, found by the decoder's library from its frames without decoding them.
/// Throws LoadError unless its frames follow one another to its end, apart from a tag before and after them, and are
/// as many as its encoder may have noted: the decoder would search past what breaks them, and play a file cut short up
/// to its cut.
double secondsOfMp3(std::string_view bytes);
} // namespace engine
