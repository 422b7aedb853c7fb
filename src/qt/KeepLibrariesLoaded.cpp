// For the sanitizer build alone. Once the graphics driver is unloaded, what its globals held looks leaked,
// and the report cannot even name the library; so nothing is unloaded.
extern "C" int dlclose(void*) { return 0; }
