/*
 * Feeds byte strings to key_decoder at made-up times and compares the keys that come out, so that
 * no test has to sleep. The tables of bytes and expected keys are run whole, byte by byte and cut
 * in two at each position, because the decoder keeps state between reads and the split must not
 * change the result. Later tests move the clock around escape_delay, which decides whether new
 * bytes continue the last key or start another. The last test covers the text made from a key.
 */
#include "keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

namespace morvane {

// Lets GoogleTest print a key in failure messages. It is found by argument-dependent lookup, so it
// has to sit in the namespace of key itself and not in the unnamed one below.
static void PrintTo(const key& pressed, std::ostream* out) {
  *out << "key{" << static_cast<int>(pressed.kind) << ", " << static_cast<int>(pressed.code) << "}";
}

namespace {

using namespace std::chrono_literals;
using time_point = key_decoder::time_point;

// The clock's zero point, which is also the initial value of the decoder's pending_since_; the
// tests add offsets to it.
const time_point start{};

// Takes keys until the decoder has none ready at this time. Bytes that may still grow into a
// longer key stay held in the decoder, so a later feed can complete them.
std::vector<key> take_all(key_decoder& decoder, time_point now) {
  std::vector<key> keys;
  while (std::optional<key> pressed = decoder.take(now)) keys.push_back(*pressed);
  return keys;
}

key of(key_kind kind, unsigned char code = 0) {
  return {kind, code};
}

struct decoding_case {
  std::string bytes;
  std::vector<key> keys;
};

// Each case must decode without any delay passing. Modifiers are dropped: "1;5A" has first number
// 1, so it is plain Up, while the 12 in "12;40R" keeps a cursor report from becoming F3. In
// "\r\r\n\n" the first carriage return stands alone, the second takes the line feed after it, and
// the last line feed is a third Enter. The case with a NUL gives its length, since a plain literal
// would end at the NUL.
const std::vector<decoding_case> decoding_cases = {
    {"a~ 0",
     {of(key_kind::character, 'a'), of(key_kind::character, '~'), of(key_kind::character, ' '),
      of(key_kind::character, '0')}},
    {"\r", {of(key_kind::enter)}},
    {"\n", {of(key_kind::enter)}},
    {"\r\n", {of(key_kind::enter)}},
    {"\r\r\n\n", {of(key_kind::enter), of(key_kind::enter), of(key_kind::enter)}},
    {"\x7f\b", {of(key_kind::backspace), of(key_kind::backspace)}},
    {"\t", {of(key_kind::tab)}},
    {"\f", {of(key_kind::redraw)}},
    {"\x01\x1a\x03",
     {of(key_kind::control, 1), of(key_kind::control, 26), of(key_kind::control, 3)}},
    {std::string("\0\x1c", 2), {of(key_kind::other), of(key_kind::other)}},
    {"\x1b[A\x1b[B\x1b[C\x1b[D",
     {of(key_kind::up), of(key_kind::down), of(key_kind::right), of(key_kind::left)}},
    {"\x1bOA\x1bOB\x1bOC\x1bOD",
     {of(key_kind::up), of(key_kind::down), of(key_kind::right), of(key_kind::left)}},
    {"\x1b[H\x1bOH\x1b[1~\x1b[7~",
     {of(key_kind::home), of(key_kind::home), of(key_kind::home), of(key_kind::home)}},
    {"\x1b[F\x1bOF\x1b[4~\x1b[8~",
     {of(key_kind::end), of(key_kind::end), of(key_kind::end), of(key_kind::end)}},
    {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {of(key_kind::insert), of(key_kind::delete_key), of(key_kind::page_up),
      of(key_kind::page_down)}},
    {"\x1bOP\x1bOQ\x1bOR\x1bOS",
     {of(key_kind::function, 1), of(key_kind::function, 2), of(key_kind::function, 3),
      of(key_kind::function, 4)}},
    {"\x1b[11~\x1b[14~\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
     {of(key_kind::function, 1), of(key_kind::function, 4), of(key_kind::function, 5),
      of(key_kind::function, 6), of(key_kind::function, 10), of(key_kind::function, 11),
      of(key_kind::function, 12)}},
    {"\x1b[[A\x1b[[E", {of(key_kind::function, 1), of(key_kind::function, 5)}},
    {"\x1b[1;5A\x1b[3;2~\x1b[1;2P\x1b[15;5~",
     {of(key_kind::up), of(key_kind::delete_key), of(key_kind::function, 1),
      of(key_kind::function, 5)}},
    // Sequences the suite has no use for are still one key each.
    {"\x1b[16~\x1b[200~\x1b[12;40R\x1b[?1;2c\x1b[<0;10;5M\x1b[1 q",
     {of(key_kind::other), of(key_kind::other), of(key_kind::other), of(key_kind::other),
      of(key_kind::other), of(key_kind::other)}},
    // Alt sends ESC before a key, sequences included; it does not stack.
    {"\x1bx\x1b\r\x1b\x1b[A\x1b\x1bx",
     {of(key_kind::other), of(key_kind::other), of(key_kind::other), of(key_kind::other),
      of(key_kind::character, 'x')}},
    {"\xc3\xa9\xe2\x95\x94\xc2\xa0",
     {of(key_kind::character, 130), of(key_kind::character, 201), of(key_kind::character, 255)}},
    {"\xe2\x82\xac\xf0\x9f\x98\x80!",
     {of(key_kind::other), of(key_kind::other), of(key_kind::character, '!')}},
    // Malformed UTF-8: one key a byte, and what follows decodes as usual.
    {"\xff\x80\xc3(\xc0\xaf\xe0\x80\x80\xed\xa0\x80",
     {of(key_kind::other), of(key_kind::other), of(key_kind::other), of(key_kind::character, '('),
      of(key_kind::other), of(key_kind::other), of(key_kind::other), of(key_kind::other),
      of(key_kind::other), of(key_kind::other), of(key_kind::other), of(key_kind::other)}},
    // A byte that cannot belong to a sequence ends it and starts the next key.
    {"\x1b[1\r", {of(key_kind::other), of(key_kind::enter)}},
};

TEST(KeyDecoder, DecodesWholeKeysAtOnce) {
  for (const decoding_case& tried : decoding_cases) {
    key_decoder decoder;
    decoder.feed(tried.bytes, start);
    // Taking at the time of feeding rules out a timeout, so a sequence the decoder wrongly holds
    // back shows as a missing key. The empty deadline then proves that no bytes are left over.
    EXPECT_EQ(take_all(decoder, start), tried.keys) << testing::PrintToString(tried.bytes);
    EXPECT_FALSE(decoder.deadline().has_value()) << testing::PrintToString(tried.bytes);
  }
}

TEST(KeyDecoder, DecodesTheSameWhenBytesArriveOneByOne) {
  for (const decoding_case& tried : decoding_cases) {
    key_decoder decoder;
    std::vector<key> keys;
    for (char byte : tried.bytes) {
      // Keys are taken after each byte, which makes the decoder decide as early as it can. For
      // "\r\n" the Enter comes out on the first byte, and the next feed must drop the line feed.
      decoder.feed(std::string_view(&byte, 1), start);
      for (const key& pressed : take_all(decoder, start)) keys.push_back(pressed);
    }
    EXPECT_EQ(keys, tried.keys) << testing::PrintToString(tried.bytes);
  }
}

// Bytes whose keys once depended on where the reads split them.
const std::vector<decoding_case> read_boundary_cases = {
    // The line feed after Alt-Enter's carriage return belongs to it, as after Enter's.
    {"\x1b\r\n", {of(key_kind::other)}},
    {"\x1b\x1b\r\nx", {of(key_kind::other), of(key_kind::enter), of(key_kind::character, 'x')}},
    // A sequence too long to wait for is let go, and the rest of it with it.
    {"\x1b[" + std::string(40, '1') + "~x", {of(key_kind::other), of(key_kind::character, 'x')}},
    {"\x1b[1;" + std::string(40, '2') + "\r", {of(key_kind::other), of(key_kind::enter)}},
    {"\x1b[" + std::string(40, ' ') + "q ", {of(key_kind::other), of(key_kind::character, ' ')}},
    {"\x1b[" + std::string(40, ' ') + "5", {of(key_kind::other), of(key_kind::character, '5')}},
    {"\x1b\x1b[" + std::string(40, '1') + "Ax",
     {of(key_kind::other), of(key_kind::character, 'x')}},
    {"\x1b[" + std::string(31, '<') + "A", {of(key_kind::other)}},
};

// The terminal's replies and mouse reports are no keys, whatever keys come before and after.
const std::vector<decoding_case> reply_cases = {
    {"a\x1b]52;c;aGVsbG8=\ab",
     {of(key_kind::character, 'a'), of(key_kind::other), of(key_kind::character, 'b')}},
    {"a\x1b]11;rgb:0000/0000/0000\x1b\\b",
     {of(key_kind::character, 'a'), of(key_kind::other), of(key_kind::character, 'b')}},
    {"\x1bP1$r0m\x1b\\\r", {of(key_kind::other), of(key_kind::enter)}},
    {"\x1b_Gi=1;OK\x1b\\1", {of(key_kind::other), of(key_kind::character, '1')}},
    {"\x1b^hidden\x1b\\\x1bXstring\x1b\\", {of(key_kind::other), of(key_kind::other)}},
    {"\x1b]10;rgb:ffff/ffff/ffff\a\x1b]11;?\a\x1b[A",
     {of(key_kind::other), of(key_kind::other), of(key_kind::up)}},
    // A string left unended by the next key's ESC.
    {"\x1b]0;title\x1b[Bx",
     {of(key_kind::other), of(key_kind::down), of(key_kind::character, 'x')}},
    {"\x1bPq#0;1\x1b\x1bx",
     {of(key_kind::other), of(key_kind::other), of(key_kind::character, 'x')}},
    {"\x1b[M !!x\x1b[M`\xff\x1b\r",
     {of(key_kind::other), of(key_kind::character, 'x'), of(key_kind::other), of(key_kind::enter)}},
    {"y\x1b[M#\x80\x80", {of(key_kind::character, 'y'), of(key_kind::other)}},
    // A carriage return inside the report ends no line: the line feed after it is a key.
    {"\x1b[M \x1b\r\n!", {of(key_kind::other), of(key_kind::enter), of(key_kind::character, '!')}},
};

// The cut makes the decoder take the same key by different paths. With 40 parameter bytes, a first
// part of 32 bytes or more is let go as one key and the rest is swallowed on arrival, while a
// shorter one is held. The case of 31 '<' bytes and an A pins the length limit: those bytes give
// no number, so without the limit the whole would decode as Up, yet a cut after 32 bytes would
// give other.
TEST(KeyDecoder, GivesTheSameKeysWhereverTheReadsSplitTheBytes) {
  for (const auto* cases : {&decoding_cases, &read_boundary_cases, &reply_cases}) {
    for (const decoding_case& tried : *cases) {
      key_decoder whole;
      whole.feed(tried.bytes, start);
      EXPECT_EQ(take_all(whole, start), tried.keys) << testing::PrintToString(tried.bytes);
      for (std::size_t cut = 1; cut < tried.bytes.size(); ++cut) {
        key_decoder split;
        split.feed(std::string_view(tried.bytes).substr(0, cut), start);
        std::vector<key> keys = take_all(split, start);
        // Fed at the same time as the first part, so the second part counts as following it and
        // may be swallowed or joined to it.
        split.feed(std::string_view(tried.bytes).substr(cut), start);
        for (const key& pressed : take_all(split, start)) keys.push_back(pressed);
        EXPECT_EQ(keys, tried.keys) << testing::PrintToString(tried.bytes) << " cut after " << cut;
      }
    }
  }
}

TEST(KeyDecoder, LoneEscapeWaitsForTheDelay) {
  key_decoder decoder;
  decoder.feed("\x1b", start);
  EXPECT_FALSE(decoder.take(start).has_value());
  EXPECT_EQ(decoder.deadline(), start + key_decoder::escape_delay);
  // One millisecond short of the delay the ESC is still held; at exactly the delay it becomes the
  // Escape key, because the comparison is >=.
  EXPECT_FALSE(decoder.take(start + key_decoder::escape_delay - 1ms).has_value());
  EXPECT_EQ(decoder.take(start + key_decoder::escape_delay), of(key_kind::escape));
  EXPECT_FALSE(decoder.deadline().has_value());
}

TEST(KeyDecoder, SequenceCompletedWithinTheDelayIsOneKey) {
  key_decoder decoder;
  decoder.feed("\x1b", start);
  EXPECT_FALSE(decoder.take(start + 30ms).has_value());
  decoder.feed("[", start + 40ms);
  // The delay counts from the last bytes, not from the ESC.
  EXPECT_FALSE(decoder.take(start + 70ms).has_value());
  // The "[" at 40 ms restarts the wait, so the deadline is 40 + 60 = 100 ms, and the A at 80 ms is
  // in time.
  EXPECT_EQ(decoder.deadline(), start + 40ms + key_decoder::escape_delay);
  decoder.feed("A", start + 80ms);
  // The late take does not matter: the sequence was complete when the A arrived, and a whole
  // sequence does not time out.
  EXPECT_EQ(take_all(decoder, start + 200ms), std::vector<key>{of(key_kind::up)});
}

TEST(KeyDecoder, UnfinishedSequenceIsLetGoAfterTheDelay) {
  // A lone "ESC ESC" times out as Alt with Escape, one key of kind other. The two UTF-8 bytes give
  // two keys, because an unfinished character gives up only its lead byte and the byte after it
  // then fits nowhere.
  const std::vector<std::pair<std::string, std::vector<key>>> cases = {
      {"\x1b[", {of(key_kind::other)}},
      {"\x1b[1;5", {of(key_kind::other)}},
      {"\x1bO", {of(key_kind::other)}},
      {"\x1b\x1b", {of(key_kind::other)}},
      {"\xe2\x95", {of(key_kind::other), of(key_kind::other)}},
  };
  for (const auto& [bytes, keys] : cases) {
    key_decoder decoder;
    decoder.feed(bytes, start);
    EXPECT_FALSE(decoder.take(start).has_value()) << testing::PrintToString(bytes);
    EXPECT_EQ(take_all(decoder, start + key_decoder::escape_delay), keys)
        << testing::PrintToString(bytes);
    // The A must be a plain letter. Had the bytes of "ESC [" stayed in the decoder, it would
    // complete them as Up.
    decoder.feed("A", start + 1s);
    EXPECT_EQ(take_all(decoder, start + 1s), std::vector<key>{of(key_kind::character, 'A')});
  }
}

// Keys typed once nothing more of an unended reply arrives are the user's, a backslash too.
TEST(KeyDecoder, UnendedReplyTakesNoKeyTypedAfterADelay) {
  // The title case ends in an ESC that may be the start of the string's end, so a backslash right
  // after it would be swallowed. The last two are mouse reports short of their three bytes; they
  // are held until the delay and then let go as one key.
  const std::vector<std::string> unended = {"\x1b]52;c;aGVs",   "\x1bP1$r", "\x1b_G",
                                            "\x1b]0;title\x1b", "\x1b[M!",  "\x1b[M"};
  for (const std::string& bytes : unended) {
    key_decoder decoder;
    decoder.feed(bytes, start);
    EXPECT_EQ(take_all(decoder, start + key_decoder::escape_delay),
              std::vector<key>{of(key_kind::other)})
        << testing::PrintToString(bytes);
    // Swallowing holds no bytes, only a state, so there is nothing to wait for even though the
    // string has not ended.
    EXPECT_FALSE(decoder.deadline().has_value()) << testing::PrintToString(bytes);
    // This comes long after the delay, so feed resets the swallowing state before it looks at the
    // backslash.
    decoder.feed("\\x", start + 1s);
    EXPECT_EQ(take_all(decoder, start + 1s),
              (std::vector<key>{of(key_kind::character, '\\'), of(key_kind::character, 'x')}))
        << testing::PrintToString(bytes);
  }
}

TEST(KeyDecoder, ReplyIsSwallowedUpToItsBoundAndTheBytesPastItAreKeys) {
  // Five less than the bound, to make room for "52;c;": each reply then has exactly 65536 bytes to
  // swallow before its last part. The BEL ends the string without being counted, so it yields no
  // key. The x is byte 65537, which stops the swallowing and is itself a key, as is the y.
  const std::string filler(key_decoder::longest_reply - 5, 'A');
  const std::vector<std::pair<std::string, std::vector<key>>> cases = {
      {"52;c;" + filler + "\a", {}},
      {"52;c;" + filler + "xy", {of(key_kind::character, 'x'), of(key_kind::character, 'y')}},
  };
  for (const auto& [reply, past] : cases) {
    key_decoder decoder;
    decoder.feed("\x1b]", start);
    // The two opening bytes already give the reply's one key; all that follows is dropped as it
    // arrives.
    std::vector<key> keys = take_all(decoder, start);
    // Feeding in pieces checks that the count of swallowed bytes carries over from one feed to the
    // next.
    for (std::size_t from = 0; from < reply.size(); from += 4000) {
      decoder.feed(std::string_view(reply).substr(from, 4000), start);
      for (const key& pressed : take_all(decoder, start)) keys.push_back(pressed);
    }
    std::vector<key> expected{of(key_kind::other)};
    expected.insert(expected.end(), past.begin(), past.end());
    EXPECT_EQ(keys, expected) << past.size();
  }
}

TEST(KeyDecoder, LineFeedRightAfterATakenCarriageReturnIsPartOfIt) {
  key_decoder decoder;
  decoder.feed("\r", start);
  EXPECT_EQ(decoder.take(start), of(key_kind::enter));
  // At 5 ms the line feed belongs to the Enter already given out. In the second half it comes a
  // full second later and is an Enter of its own.
  decoder.feed("\n", start + 5ms);
  EXPECT_FALSE(decoder.take(start + 5ms).has_value());

  decoder.feed("\r", start + 1s);
  EXPECT_EQ(decoder.take(start + 1s), of(key_kind::enter));
  decoder.feed("\n", start + 2s);
  EXPECT_EQ(decoder.take(start + 2s), of(key_kind::enter));
}

TEST(KeyDecoder, RestOfAnOverlongSequenceIsDroppedOnlyWhenItFollowsAtOnce) {
  // 42 bytes, past the 32 at which the decoder stops waiting for a final byte.
  const std::string overlong = "\x1b[" + std::string(40, '1');
  key_decoder decoder;
  decoder.feed(overlong, start);
  EXPECT_EQ(take_all(decoder, start), std::vector<key>{of(key_kind::other)});
  // The digits are dropped as parameter bytes and the ~ as the final byte, which also ends the
  // swallowing.
  decoder.feed("23~", start + 5ms);
  EXPECT_FALSE(decoder.take(start + 5ms).has_value());

  decoder.feed(overlong, start + 1s);
  EXPECT_EQ(take_all(decoder, start + 1s), std::vector<key>{of(key_kind::other)});
  // The same digits a second later are typed keys, since the swallowing lasts only while bytes
  // follow within the delay.
  decoder.feed("23", start + 2s);
  EXPECT_EQ(take_all(decoder, start + 2s),
            (std::vector<key>{of(key_kind::character, '2'), of(key_kind::character, '3')}));
}

TEST(KeyDecoder, RandomBytesAreAlwaysConsumed) {
  // A fixed seed, so that a failing round can be repeated.
  std::mt19937 random(1987);
  std::uniform_int_distribution<int> byte_of(0, 255);
  std::uniform_int_distribution<int> length_of(1, 12);
  const std::string favoured = "\x1b[O;1~\r\n\xe2\xc3\x95";
  for (int round = 0; round < 2000; ++round) {
    key_decoder decoder;
    time_point now = start;
    for (int chunk = 0; chunk < 4; ++chunk) {
      std::string bytes;
      for (int count = length_of(random); count > 0; --count) {
        const int pick = byte_of(random);
        // About half the bytes come from those that begin or continue sequences, which plain
        // random bytes would seldom line up; the rest are 128 to 255, mostly malformed UTF-8.
        bytes += pick < 128 ? favoured[pick % favoured.size()] : static_cast<char>(pick);
      }
      decoder.feed(bytes, now);
      take_all(decoder, now);
      // Steps of 0 to 99 ms fall on both sides of the 60 ms delay, so some chunks continue the
      // last sequence and others come too late for it.
      now += std::chrono::milliseconds(byte_of(random) % 100);
    }
    // By now the delay has passed since the last feed, so whatever is still held must be decided.
    // A deadline after this would mean bytes that can never become a key.
    take_all(decoder, now + key_decoder::escape_delay);
    ASSERT_FALSE(decoder.deadline().has_value());
  }
}

TEST(KeyText, GivesTheCharacterOrANulAndTheScanCode) {
  // The second byte is the scan code written as a character: Up is 72, 'H'. F1 to F10 add 58, so
  // F1 is 59, ';', and F10 is 68, 'D'; F11 and F12 add 122, giving 133 (0x85) and 134 (0x86). A
  // key of kind other has no scan code and gives two NULs. The explicit length 2 keeps the leading
  // NUL from ending the string.
  const std::vector<std::pair<key, std::string>> cases = {
      {of(key_kind::character, 'x'), "x"},
      {of(key_kind::character, 201), "\xc9"},
      {of(key_kind::enter), "\r"},
      {of(key_kind::backspace), "\b"},
      {of(key_kind::tab), "\t"},
      {of(key_kind::escape), "\x1b"},
      {of(key_kind::control, 3), "\x03"},
      {of(key_kind::up), std::string("\0H", 2)},
      {of(key_kind::down), std::string("\0P", 2)},
      {of(key_kind::left), std::string("\0K", 2)},
      {of(key_kind::right), std::string("\0M", 2)},
      {of(key_kind::home), std::string("\0G", 2)},
      {of(key_kind::end), std::string("\0O", 2)},
      {of(key_kind::insert), std::string("\0R", 2)},
      {of(key_kind::delete_key), std::string("\0S", 2)},
      {of(key_kind::page_up), std::string("\0I", 2)},
      {of(key_kind::page_down), std::string("\0Q", 2)},
      {of(key_kind::function, 1), std::string("\0;", 2)},
      {of(key_kind::function, 10), std::string("\0D", 2)},
      {of(key_kind::function, 11), std::string("\0\x85", 2)},
      {of(key_kind::function, 12), std::string("\0\x86", 2)},
      {of(key_kind::other), std::string("\0\0", 2)},
  };
  for (const auto& [pressed, text] : cases) {
    EXPECT_EQ(key_text(pressed), text) << testing::PrintToString(pressed);
  }
}

}  // namespace
}  // namespace morvane
