function readBlobAsDataUrl(blob) {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(blob);
  });
}

async function fetchAsDataUrl(address) {
  const response = await fetch(address);
  if (!response.ok) {
    throw new Error(`Picture request failed: ${response.status}`);
  }
  const data = await readBlobAsDataUrl(await response.blob());
  if (typeof data !== 'string' || !data.startsWith('data:')) {
    throw new Error('The picture could not be read as data.');
  }
  return data;
}

// Draws a loaded picture (loaded for anonymous cross-origin use) at its natural size.
function drawAsDataUrl(image) {
  if (!image || !image.complete || !image.naturalWidth) {
    throw new Error('The picture is not loaded.');
  }
  const canvas = document.createElement('canvas');
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  canvas.getContext('2d').drawImage(image, 0, 0);
  const data = canvas.toDataURL();
  if (!data.startsWith('data:image/')) {
    throw new Error('The canvas gave no picture data.');
  }
  return data;
}

// The card's picture as the host keeps it with the sample: a data URL when the picture can be
// read back, else its address. Never fails, so the download is never held up by the picture.
export async function pictureData(address, image, { fetchData = fetchAsDataUrl, draw = drawAsDataUrl } = {}) {
  if (!address) {
    return '';
  }
  if (address.startsWith('data:')) {
    return address;
  }
  try {
    return await fetchData(address);
  } catch {
    try {
      return draw(image);
    } catch {
      return address;
    }
  }
}
