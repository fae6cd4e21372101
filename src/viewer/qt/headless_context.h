// The viewer's OpenGL context when it renders with no display at all
// (VORNVIEWER_HEADLESS=1): Mesa's EGL surfaceless platform with a pbuffer of
// the window's size. Qt's offscreen platform has no OpenGL of its own; this
// context draws through the same libGL as a windowed one.
#pragma once

#include <memory>

namespace vorn {

class HeadlessContext {
  public:
    // A compatibility context (display lists and all of OpenGL 1.1) on a
    // width x height pbuffer with 8 bits per colour channel and the deepest
    // depth buffer offered up to 32 bits; nullptr when EGL offers none.
    static std::unique_ptr<HeadlessContext> Create(int width, int height);
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext &) = delete;
    HeadlessContext &operator=(const HeadlessContext &) = delete;

    bool makeCurrent();
    bool isCurrent() const;
    void doneCurrent();

  private:
    HeadlessContext() = default;
    void *m_display = nullptr;
    void *m_surface = nullptr;
    void *m_context = nullptr;
};

} // namespace vorn
