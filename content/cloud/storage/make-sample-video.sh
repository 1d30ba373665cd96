#!/bin/sh
# Writes the cloud storage's sample: a fresh AES-128 key and vector (Base64, "ENCKeyIV/key.txt",
# "ENCKeyIV/iv.txt") and the placeholder video "Video/video_ferry.enc" encrypted with them
# (AES-CBC, PKCS7). The key is deployment data of the stand-in, not part of the game.
set -eu
cd "$(dirname "$0")"
mkdir -p ENCKeyIV Video
key=$(openssl rand -hex 16)
iv=$(openssl rand -hex 16)
printf '%s' "$key" | xxd -r -p | base64 > ENCKeyIV/key.txt
printf '%s' "$iv" | xxd -r -p | base64 > ENCKeyIV/iv.txt
printf 'webm placeholder: the ferry leaves the harbour\n' | openssl enc -aes-128-cbc -K "$key" -iv "$iv" -out Video/video_ferry.enc
