// Reading pixels back from the back buffer whatever pixel-store and read
// state the host left: a row length or skip of its own would write rows past
// the destination's end. Both are the host's again afterwards.
#pragma once

namespace vorn {

// For its scope: packing at alignment bytes with no row length or skips,
// reads from GL_BACK. Never while a display list is open.
class BackBufferRead {
  public:
    explicit BackBufferRead(int alignment);
    ~BackBufferRead();
    BackBufferRead(const BackBufferRead &) = delete;
    BackBufferRead &operator=(const BackBufferRead &) = delete;

  private:
    int m_readBuffer;
};

} // namespace vorn
