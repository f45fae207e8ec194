#include "platform/ui/TRelatorioDesenhado.h"

#include "platform/ui/CodigoBarras.h"
#include "platform/ui/TPreviewPaginas.h"

#include <QDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kCmPorPolegada = 2.54;
constexpr double kPontosPorPolegada = 72;

TRelatorioDesenhado::TExibicao &exibicao()
{
    static TRelatorioDesenhado::TExibicao s_exibicao;
    return s_exibicao;
}

QFont fonteDe(const TOperacaoDesenho &pOp, int pResolucao)
{
    QFont fonte(pOp.Fonte);
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPixelSize(qMax(1, qRound(pOp.Tamanho * pResolucao / kPontosPorPolegada)));
    fonte.setBold(pOp.Negrito);
    fonte.setItalic(pOp.Italico);
    return fonte;
}

} // namespace

void TRelatorioDesenhado::Inicia()
{
    m_paginas = {TPagina{}};
    m_x = m_y = 0;
}

void TRelatorioDesenhado::FonteAtual(const QString &pNome, int pTamanho)
{
    m_fonte = pNome;
    m_tamanho = pTamanho;
}

void TRelatorioDesenhado::GotoXY(double pX, double pY)
{
    m_x = pX;
    m_y = pY;
}

double TRelatorioDesenhado::AlturaLinha() const
{
    // Measured at a fine resolution so the step does not depend on the screen.
    constexpr int kResolucao = 1200;
    TOperacaoDesenho op;
    op.Fonte = m_fonte;
    op.Tamanho = m_tamanho;
    return QFontMetricsF(fonteDe(op, kResolucao)).lineSpacing() / kResolucao * kCmPorPolegada;
}

void TRelatorioDesenhado::NovaLinha()
{
    m_y += AlturaLinha();
}

void TRelatorioDesenhado::escreve(double pX, const QString &pTexto,
                                  TOperacaoDesenho::TAlinhamento pAlinhamento)
{
    if (m_paginas.isEmpty())
        Inicia();
    TOperacaoDesenho op;
    op.X = pX;
    op.Y = m_y;
    op.Texto = pTexto;
    op.Alinhamento = pAlinhamento;
    op.Fonte = m_fonte;
    op.Tamanho = m_tamanho;
    op.Negrito = m_negrito;
    op.Italico = m_italico;
    m_paginas.last().append(op);
}

void TRelatorioDesenhado::EscreveEsquerda(double pX, const QString &pTexto)
{
    escreve(pX, pTexto, TOperacaoDesenho::TAlinhamento::Esquerda);
}

void TRelatorioDesenhado::EscreveCentro(double pX, const QString &pTexto)
{
    escreve(pX, pTexto, TOperacaoDesenho::TAlinhamento::Centro);
}

void TRelatorioDesenhado::EscreveDireita(double pX, const QString &pTexto)
{
    escreve(pX, pTexto, TOperacaoDesenho::TAlinhamento::Direita);
}

void TRelatorioDesenhado::CodigoBarras(int pModelo, double pX, double pY, double pAltura,
                                       double pLarguraBarra, const QString &pTexto)
{
    if (m_paginas.isEmpty())
        Inicia();
    TOperacaoDesenho op;
    op.Tipo = TOperacaoDesenho::TTipo::CodigoBarras;
    op.X = pX;
    op.Y = pY;
    op.Texto = pTexto;
    op.Fonte = m_fonte;
    op.Tamanho = m_tamanho;
    op.Negrito = m_negrito;
    op.Italico = m_italico;
    op.Modelo = pModelo;
    op.AlturaBarras = pAltura;
    op.LarguraBarra = pLarguraBarra;
    m_paginas.last().append(op);
}

void TRelatorioDesenhado::NovaPagina()
{
    m_paginas.append(TPagina{});
    m_x = m_y = 0;
}

QPageLayout TRelatorioDesenhado::Layout() const
{
    const double mm = Margem * 10;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(mm, mm, mm, mm),
                       QPageLayout::Millimeter);
}

void TRelatorioDesenhado::PintaPagina(QPainter &pPintor, int pIndice, int pResolucao) const
{
    if (pIndice < 0 || pIndice >= m_paginas.size())
        return;
    auto px = [pResolucao](double pCm) { return pCm / kCmPorPolegada * pResolucao; };
    pPintor.save();
    pPintor.setPen(Qt::black);
    for (const TOperacaoDesenho &op : m_paginas.at(pIndice)) {
        const QFont fonte = fonteDe(op, pResolucao);
        const QFontMetricsF medida(fonte, pPintor.device());
        if (op.Tipo == TOperacaoDesenho::TTipo::CodigoBarras) {
            const CodigoBarras::TBarras simbolo = CodigoBarras::Codifica(
                op.Modelo == 0 ? CodigoBarras::TSimbologia::EAN
                               : CodigoBarras::TSimbologia::Code128,
                op.Texto.trimmed());
            const int modulos = simbolo.Modulos;
            const double largura = px(op.LarguraBarra);
            CodigoBarras::Desenha(pPintor,
                                  QRectF(px(op.X), px(op.Y), modulos * largura, px(op.AlturaBarras)),
                                  simbolo);
            // The digits below the bars, in the text style of the bar code.
            pPintor.setFont(fonte);
            pPintor.drawText(QPointF(px(op.X) + (modulos * largura
                                                  - medida.horizontalAdvance(op.Texto)) / 2,
                                     px(op.Y + op.AlturaBarras) + medida.ascent()),
                             op.Texto);
            continue;
        }
        pPintor.setFont(fonte);
        const double largura = medida.horizontalAdvance(op.Texto);
        double x = px(op.X);
        if (op.Alinhamento == TOperacaoDesenho::TAlinhamento::Centro)
            x -= largura / 2;
        else if (op.Alinhamento == TOperacaoDesenho::TAlinhamento::Direita)
            x -= largura;
        pPintor.drawText(QPointF(x, px(op.Y) + medida.ascent()), op.Texto);
    }
    pPintor.restore();
}

TRelatorioDesenhado::TExibicao TRelatorioDesenhado::DefineExibicao(TExibicao pExibicao)
{
    TExibicao anterior = exibicao();
    exibicao() = std::move(pExibicao);
    return anterior;
}

void TRelatorioDesenhado::Mostra(const TRelatorioDesenhado &pRelatorio, QWidget *pPai)
{
    if (exibicao()) {
        exibicao()(pRelatorio, pPai);
        return;
    }
    QDialog janela(pPai);
    janela.setWindowTitle(u"Visualizar"_s);
    auto *paginas = new TPreviewPaginas(&janela);
    paginas->DefinePaginas(static_cast<int>(pRelatorio.Paginas().size()), pRelatorio.Layout(),
                           [&pRelatorio](QPainter &pPintor, int pPagina, int pResolucao) {
                               pRelatorio.PintaPagina(pPintor, pPagina - 1, pResolucao);
                           });
    auto *imprimir = new QPushButton(u"&Imprimir"_s, &janela);
    auto *fechar = new QPushButton(u"&Fechar"_s, &janela);
    QObject::connect(fechar, &QPushButton::clicked, &janela, &QDialog::reject);
    QObject::connect(imprimir, &QPushButton::clicked, &janela, [&] {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setPageLayout(pRelatorio.Layout());
        impressora.setCopyCount(pRelatorio.Copias);
        impressora.setDocName(pRelatorio.Titulo);
        QPrintDialog opcoes(&impressora, &janela);
        opcoes.setWindowTitle(u"Opções"_s);
        if (opcoes.exec() != QDialog::Accepted)
            return;
        QPainter pintor;
        if (!pintor.begin(&impressora))
            return;
        for (int i = 0; i < pRelatorio.Paginas().size(); ++i) {
            if (i > 0)
                impressora.newPage();
            pRelatorio.PintaPagina(pintor, i, impressora.resolution());
        }
        pintor.end();
    });
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(imprimir);
    botoes->addWidget(fechar);
    auto *coluna = new QVBoxLayout(&janela);
    coluna->addWidget(paginas);
    coluna->addLayout(botoes);
    janela.setWindowState(Qt::WindowMaximized);
    janela.exec();
}
