// Under the leak checker, the graphics driver that the render tests load is unloaded at exit, and what it still held
// then looks like a leak from nowhere. Keeping every library loaded until the process ends lets the checker see that
// the driver's memory is still referenced.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
