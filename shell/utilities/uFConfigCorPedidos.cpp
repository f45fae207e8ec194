#include "shell/utilities/uFConfigCorPedidos.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Transacoes.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/uMessageUtil.h"
#include "platform/db/FbConexao.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 TransacaoFConfigCorPedidos = 1;

/// Named colours of the notation: the basic ones by value, the system ones by the palette role
/// that shows them here.
struct TCorNomeada
{
    const char16_t *nome;
    QRgb valor;
};

constexpr TCorNomeada CoresBasicas[] = {
    {u"clBlack", 0x000000}, {u"clMaroon", 0x800000}, {u"clGreen", 0x008000},
    {u"clOlive", 0x808000}, {u"clNavy", 0x000080},   {u"clPurple", 0x800080},
    {u"clTeal", 0x008080},  {u"clGray", 0x808080},   {u"clSilver", 0xC0C0C0},
    {u"clRed", 0xFF0000},   {u"clLime", 0x00FF00},   {u"clYellow", 0xFFFF00},
    {u"clBlue", 0x0000FF},  {u"clFuchsia", 0xFF00FF}, {u"clAqua", 0x00FFFF},
    {u"clWhite", 0xFFFFFF},
};

const QString CorPadrao = u"clWindowText"_s;
const QString CorCancelada = u"clBtnFace"_s;

/// The system colours this dialog writes; they keep their names.
QColor corDoSistema(const QString &pNome)
{
    const QPalette paleta = QApplication::palette();
    if (pNome == CorPadrao)
        return paleta.color(QPalette::WindowText);
    return paleta.color(QPalette::Button);
}

} // namespace

QString TextoDaCor(const QColor &pCor)
{
    const QRgb rgb = pCor.rgb() & 0xFFFFFF;
    for (const TCorNomeada &cor : CoresBasicas)
        if (cor.valor == rgb)
            return QString::fromUtf16(cor.nome);
    // The stored value's lowest byte is red, then green, then blue.
    const quint32 valor = static_cast<quint32>(pCor.red()) | (static_cast<quint32>(pCor.green()) << 8)
                          | (static_cast<quint32>(pCor.blue()) << 16);
    return u"$"_s + QString::number(valor, 16).toUpper().rightJustified(8, u'0');
}

std::optional<QColor> CorDoTexto(const QString &pTexto)
{
    const QString texto = pTexto.trimmed();
    if (texto == CorPadrao || texto == CorCancelada)
        return corDoSistema(texto);
    for (const TCorNomeada &cor : CoresBasicas)
        if (texto.compare(QString::fromUtf16(cor.nome), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(cor.valor);
    if (!texto.startsWith(u'$'))
        return std::nullopt;
    bool ok = false;
    const quint32 valor = texto.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

TFConfigCorPedidos::TFConfigCorPedidos(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FConfigCorPedidos"_s);
    setWindowTitle(u"Configuração da Cor dos Pedidos"_s);
    auto *grade = new QGridLayout(this);
    const auto linha = [&](QLineEdit *&pCaixa, QPushButton *&pBotao, const QString &pNomeCaixa,
                           const QString &pNomeBotao, const QString &pRotulo, int pLinha) {
        grade->addWidget(new QLabel(pRotulo, this), pLinha, 0);
        pCaixa = new QLineEdit(this);
        pCaixa->setObjectName(pNomeCaixa);
        pCaixa->setReadOnly(true);
        grade->addWidget(pCaixa, pLinha, 1);
        pBotao = new QPushButton(u"..."_s, this);
        pBotao->setObjectName(pNomeBotao);
        pBotao->setAutoDefault(false);
        grade->addWidget(pBotao, pLinha, 2);
    };
    linha(EFaturado, BtFaturado, u"EFaturado"_s, u"BtFaturado"_s, u"Pedidos Faturados"_s, 0);
    linha(ENaoFaturado, BtNaoFaturado, u"ENaoFaturado"_s, u"BtNaoFaturado"_s,
          u"Pedidos Não Faturados"_s, 1);
    const auto botao = [&](QPushButton *&pBotao, const QString &pNome, const QString &pDica,
                           int pColuna) {
        pBotao = new QPushButton(pDica, this);
        pBotao->setObjectName(pNome);
        pBotao->setToolTip(pDica);
        pBotao->setAutoDefault(false);
        grade->addWidget(pBotao, 2, pColuna);
    };
    botao(BtGravar, u"BtGravar"_s, u"Gravar"_s, 0);
    botao(BtLimpar, u"BtLimpar"_s, u"Limpar"_s, 1);
    botao(BtSair, u"BtSair"_s, u"Sair"_s, 2);
    vEscolhaCor = [this](const QColor &pAtual) -> std::optional<QColor> {
        const QColor cor = QColorDialog::getColor(pAtual, this);
        return cor.isValid() ? std::optional<QColor>(cor) : std::nullopt;
    };
    connect(BtFaturado, &QPushButton::clicked, this, [this] { SelecionaCor(0); });
    connect(BtNaoFaturado, &QPushButton::clicked, this, [this] { SelecionaCor(1); });
    connect(BtGravar, &QPushButton::clicked, this, [this] { SalvaConfiguracao(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { Limpa(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TFConfigCorPedidos::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"uFConfigCorPedidos"_s, windowTitle());
    try {
        CarregaCores();
    } catch (const std::exception &e) {
        TMessageUtil::Erro(QString::fromUtf8(e.what()));
    }
    BtFaturado->setFocus();
}

void TFConfigCorPedidos::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(pEvento); // Escape rejects
    }
}

void TFConfigCorPedidos::pinta(int pIndice, const QString &pTexto)
{
    vTextos[pIndice] = pTexto;
    QLineEdit *caixa = pIndice == 0 ? EFaturado : ENaoFaturado;
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::Base, CorDoTexto(pTexto).value_or(corDoSistema(CorPadrao)));
    caixa->setPalette(paleta);
}

void TFConfigCorPedidos::CarregaCores()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT PARACAD.COR_PEDIDOFATURADO, PARACAD.COR_PEDIDONAOFATURADO FROM PARACAD"_s);
    qry.Open();
    const QString faturado = qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
    const QString naoFaturado = qry.Eof() ? QString() : qry.Fields(1).AsString().trimmed();
    qry.Close();
    if (!faturado.isEmpty() && !naoFaturado.isEmpty()) {
        pinta(0, faturado);
        pinta(1, naoFaturado);
        return;
    }
    gravaCores(CorPadrao, CorPadrao);
    pinta(0, CorPadrao);
    pinta(1, CorPadrao);
}

void TFConfigCorPedidos::SelecionaCor(int pIndice)
{
    try {
        const std::optional<QColor> cor =
            vEscolhaCor(CorDoTexto(vTextos[pIndice]).value_or(corDoSistema(CorPadrao)));
        pinta(pIndice, cor ? TextoDaCor(*cor) : CorCancelada);
    } catch (const std::exception &e) {
        TMessageUtil::Erro(u"Erro ao selecionar cor.\r"_s + QString::fromUtf8(e.what()));
    }
}

bool TFConfigCorPedidos::gravaCores(const QString &pFaturado, const QString &pNaoFaturado)
{
    funcoes::IniciaTransacaoConexao(vConexao, TransacaoFConfigCorPedidos);
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE PARACAD SET PARACAD.COR_PEDIDOFATURADO = :PCOR_PEDIDOFATURADO, "
                "PARACAD.COR_PEDIDONAOFATURADO = :PCOR_PEDIDONAOFATURADO"_s);
        qry.ParamByName(u"PCOR_PEDIDOFATURADO"_s).AsString(pFaturado);
        qry.ParamByName(u"PCOR_PEDIDONAOFATURADO"_s).AsString(pNaoFaturado);
        qry.ExecSql();
        funcoes::ConfirmaTransacaoConexao(vConexao, TransacaoFConfigCorPedidos);
        return true;
    } catch (const std::exception &e) {
        funcoes::CancelaTransacaoConexao(vConexao, TransacaoFConfigCorPedidos);
        TMessageUtil::Alerta(u"Problema ao gravar a configuração.\rMotivo: "_s + mensagemDe(e));
        return false;
    }
}

void TFConfigCorPedidos::SalvaConfiguracao()
{
    if (gravaCores(vTextos[0], vTextos[1]))
        TMessageUtil::Informacao(u"A alteração entrará em vigor na próxima vez que abrir o "
                                 "Cadastro de Clientes."_s);
    accept();
}

void TFConfigCorPedidos::Limpa()
{
    pinta(0, CorPadrao);
    pinta(1, CorPadrao);
    gravaCores(CorPadrao, CorPadrao);
}
