# The framework's folders from the bottom up. A folder uses only the folders
# before it: framework/CMakeLists.txt refuses a folder target that links one
# after it, and the include check (cmake/CheckIncludes.cmake) holds the
# includes to the same order.
set(ORVANTA_FRAMEWORK_LAYERS
  foundation persistence runtime geometry attributes elements project parameters interface presets)
