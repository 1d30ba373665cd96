#pragma once
// Names of the content system's files and folders, in the content folder and the data folder.
namespace engine::content_folders {

// Under the content folder: the catalogue and the assets of the bundles it names.
inline constexpr const char* kAddressablesFolder = "addressables";
inline constexpr const char* kCatalogueFile = "catalogue.json";
// Under the data folder: the downloaded bundles, one folder per bundle and version
// ("<bundle>/<hash>/<asset files>").
inline constexpr const char* kBundleCacheFolder = "com.tavrek.addressables";
// A bundle being written; renamed to its hash once complete.
inline constexpr const char* kPartialSuffix = ".partial";
// Written last into a bundle folder: a bundle is cached while its folder holds this file (an
// eviction that deleted some of its files takes the marker with them).
inline constexpr const char* kCompleteMarker = "bundle.complete";

}  // namespace engine::content_folders
