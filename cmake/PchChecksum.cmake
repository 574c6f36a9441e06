# Writes the checksum ccache hashes in place of a precompiled header (its pch_external_checksum):
# the SHA-256 of the header's preprocessed text. The text names no path of the clone, so every clone
# of one commit, in any folder, hashes its objects alike, and any change of a header it includes
# changes the sum.
#   cmake -DPREPROCESSED=<file> -DSUM=<file> -P PchChecksum.cmake
file(SHA256 ${PREPROCESSED} digest)
file(WRITE ${SUM}.new "${digest}\n")
file(COPY_FILE ${SUM}.new ${SUM} ONLY_IF_DIFFERENT)
file(REMOVE ${SUM}.new)
