// Mesa keeps some memory in its globals for good. Once its driver is unloaded the leak checker would take that for
// lost, so under the sanitizers no library is unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
