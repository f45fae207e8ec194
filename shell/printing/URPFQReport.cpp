#include "shell/printing/URPFQReport.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QPageLayout TPaginasTexto::Layout() const
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 0, 0), QPageLayout::Millimeter);
}

QFont TPaginasTexto::Fonte(int pResolucao) const
{
    QFont fonte(NomeFonte.isEmpty() ? u"Courier New"_s : NomeFonte);
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    aplicaEstilos(fonte, EstiloFonte);
    fonte.setPixelSize(std::max(1, std::max(1, TamFonte) * pResolucao / 72));
    return fonte;
}

void TPaginasTexto::PintaPagina(QPainter &pPintor, int pIndice, int pResolucao) const
{
    if (pIndice < 0 || pIndice >= Paginas.size())
        return;
    const QFont fonte = Fonte(pResolucao);
    pPintor.setFont(fonte);
    pPintor.setPen(Qt::black);
    const QFontMetricsF metricas(fonte);
    double y = metricas.ascent();
    for (const QString &linha : Paginas.at(pIndice)) {
        pPintor.drawText(QPointF(0, y), linha);
        y += metricas.height();
    }
}

bool TPaginasTexto::Imprime(QPagedPaintDevice &pDispositivo) const
{
    pDispositivo.setPageLayout(Layout());
    QPainter pintor;
    if (!pintor.begin(&pDispositivo))
        return false;
    const int resolucao = pDispositivo.logicalDpiY();
    for (int i = 0; i < std::max<qsizetype>(1, Paginas.size()); ++i) {
        if (i > 0)
            pDispositivo.newPage();
        PintaPagina(pintor, i, resolucao);
    }
    return pintor.end();
}

QSize TPaginasTexto::AreaUtilPixels() const
{
    const QSizeF util = Layout().paintRect(QPageLayout::Millimeter).size();
    return QSize(int(util.width() * 3.7795), int(util.height() * 3.779527));
}

void TRPFQReport::QuickRepBeforePrint()
{
    MLinhas = Dados.split(u"\r\n"_s);
    if (MLinhas.size() == 1 && MLinhas.first().isEmpty())
        MLinhas.clear();
    MLinhaAtu = 0;
}

bool TRPFQReport::QuickRepNeedData(QStringList &pLinhasPagina)
{
    if (MLinhaAtu >= MLinhas.size())
        return false;
    const int ultima =
        std::min<int>(MLinhaAtu + std::max(1, NumLinhas) - 1, int(MLinhas.size()) - 1);
    pLinhasPagina = MLinhas.mid(MLinhaAtu, ultima - MLinhaAtu + 1);
    // The block ends at its last text: trailing blanks and empty lines go.
    static const QRegularExpression finalEmBranco(u"\\s+$"_s);
    const QString texto = pLinhasPagina.join(u"\r\n"_s).remove(finalEmBranco);
    pLinhasPagina = texto.isEmpty() ? QStringList() : texto.split(u"\r\n"_s);
    MLinhaAtu = ultima + 1;
    return true;
}

TPaginasTexto TRPFQReport::Prepara()
{
    TPaginasTexto paginas;
    paginas.TamFonte = TamFonte;
    paginas.Paisagem = Paisagem;
    QuickRepBeforePrint();
    QStringList bloco;
    while (QuickRepNeedData(bloco))
        paginas.Paginas.append(bloco);
    QuickRepAfterPrint();
    // The report prints even when it is empty.
    if (paginas.Paginas.isEmpty())
        paginas.Paginas.append(QStringList());
    return paginas;
}
