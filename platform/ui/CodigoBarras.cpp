#include "platform/ui/CodigoBarras.h"

#include <QPainter>
#include <QRectF>

#include <zint.h>

#include <memory>

namespace CodigoBarras {

TBarras Codifica(TSimbologia pSimbologia, const QString &pTexto)
{
    TBarras resultado;
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> simbolo(ZBarcode_Create(),
                                                                  ZBarcode_Delete);
    switch (pSimbologia) {
    case TSimbologia::EAN: simbolo->symbology = BARCODE_EANX; break;
    case TSimbologia::Code128: simbolo->symbology = BARCODE_CODE128; break;
    case TSimbologia::Code128B: simbolo->symbology = BARCODE_CODE128B; break;
    }
    const QByteArray dados = pTexto.toLatin1();
    if (ZBarcode_Encode(simbolo.get(), reinterpret_cast<const unsigned char *>(dados.constData()),
                        static_cast<int>(dados.size()))
        >= ZINT_ERROR) {
        resultado.Erro = QString::fromLatin1(simbolo->errtxt);
        return resultado;
    }
    resultado.Modulos = simbolo->width;
    auto escuro = [&](int pColuna) {
        return (simbolo->encoded_data[0][pColuna >> 3] >> (pColuna & 7)) & 1;
    };
    for (int coluna = 0; coluna < simbolo->width;) {
        if (!escuro(coluna)) {
            ++coluna;
            continue;
        }
        const int inicio = coluna;
        while (coluna < simbolo->width && escuro(coluna))
            ++coluna;
        resultado.Barras.append({inicio, coluna - inicio});
    }
    return resultado;
}

void Desenha(QPainter &pPintor, const QRectF &pArea, const TBarras &pBarras)
{
    if (pBarras.Modulos <= 0)
        return;
    const double largura = pArea.width() / pBarras.Modulos;
    for (const auto &[inicio, quantos] : pBarras.Barras)
        pPintor.fillRect(QRectF(pArea.left() + inicio * largura, pArea.top(), quantos * largura,
                                pArea.height()),
                         Qt::black);
}

} // namespace CodigoBarras
