#pragma once
// Names of the content system's files and folders in the content folder and in its cache (the
// cache itself is named with the data folder's files, engine/io/DataFolder.h).
namespace engine::content_folders {

// Under the content folder: the catalogue and the assets of the bundles it names.
inline constexpr const char* kAddressablesFolder = "addressables";
inline constexpr const char* kCatalogueFile = "catalogue.json";
// A bundle being written; renamed to its hash once complete.
inline constexpr const char* kPartialSuffix = ".partial";
// Written last into a bundle folder: a bundle is cached while its folder holds this file (an
// eviction that deleted some of its files takes the marker with them).
inline constexpr const char* kCompleteMarker = "bundle.complete";

}  // namespace engine::content_folders
