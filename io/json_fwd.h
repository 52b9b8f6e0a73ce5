// The JSON reader's and writer's classes, declared only: for a header that
// takes them by reference and need not pull in either (as <iosfwd> does for
// streams).
#pragma once

namespace mevrolt::io {

class JsonValue;
class JsonWriter;

}  // namespace mevrolt::io
