Main - frame
