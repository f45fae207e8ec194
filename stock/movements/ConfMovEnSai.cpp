#include "stock/movements/ConfMovEnSai.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "platform/db/FbConexao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

QString somenteDigitosConfMovEnSai(const QString &pTexto)
{
    QString digitos;
    for (const QChar c : pTexto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

} // namespace

TFConfMovEnSai::TFConfMovEnSai(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FConfMovEnSai"_s);
    setWindowTitle(u"Configurações Entradas/Saídas"_s);
    auto *grade = new QGridLayout(this);
    ContaCompraUsado = new QLineEdit(this);
    ContaEstornoUsado = new QLineEdit(this);
    for (QLineEdit *e : {ContaCompraUsado, ContaEstornoUsado})
        e->setMaxLength(9);
    BaixaEntradaProdBaixa =
        new QCheckBox(u"Na Entrada Gerar Movimentação de Estoque no Produto a Baixar"_s, this);
    EntSaiSoCompras = new QCheckBox(u"Somente Compra"_s, this);
    InfPCustoEntSai = new QCheckBox(u"Informa Preço de Custo nas Entradas/Saídas"_s, this);
    MudaDataEntSai = new QCheckBox(u"Permitir Mudança Data de Entrada/Saída"_s, this);
    UnidadeDeSaidaProdutosConversao = new QCheckBox(
        u"Na entrada, considerar unidade de SAÍDA de produtos que possuem fator de conversão."_s,
        this);
    btOkConf = new QPushButton(u"&Ok"_s, this);
    btCancela = new QPushButton(u"&Cancela"_s, this);
    grade->addWidget(new QLabel(u"Conta Caixa de Compra"_s, this), 0, 0);
    grade->addWidget(ContaCompraUsado, 0, 1);
    grade->addWidget(new QLabel(u"Ct. Cx. Estorno Compra"_s, this), 1, 0);
    grade->addWidget(ContaEstornoUsado, 1, 1);
    int linha = 2;
    for (QCheckBox *c : {BaixaEntradaProdBaixa, EntSaiSoCompras, InfPCustoEntSai, MudaDataEntSai,
                         UnidadeDeSaidaProdutosConversao})
        grade->addWidget(c, linha++, 0, 1, 2);
    grade->addWidget(btOkConf, linha, 0);
    grade->addWidget(btCancela, linha, 1);
    connect(btOkConf, &QPushButton::clicked, this, [this] {
        protegido(this, [this] {
            if (btOkConfClick())
                accept();
        });
    });
    connect(btCancela, &QPushButton::clicked, this, &QDialog::reject);
    FormShow();
}

bool TFConfMovEnSai::UsuarioPodeConfigurar()
{
    return funcoes::UsuarioAtual == u"ADMIN" || funcoes::UsuarioAtual == u"MESTRE";
}

void TFConfMovEnSai::FormShow()
{
    TQueryBdeDbExpress cxa(vConexao);
    cxa.SQL(u"SELECT CONTACOMPRAUSADO, CONTAESTORNOUSADO FROM PARACXA"_s);
    cxa.Open();
    if (!cxa.IsEmpty()) {
        ContaCompraUsado->setText(cxa.Fields(0).AsString().trimmed());
        ContaEstornoUsado->setText(cxa.Fields(1).AsString().trimmed());
    }
    TQueryBdeDbExpress fat(vConexao);
    fat.SQL(u"SELECT MUDADATAES, BAIXAENTRADAPRODBAIXA, INFPCUSTOENTSAI, CONTROLESERIE, "
            "ENTSAISOCOMPRAS FROM PARAFAT"_s);
    fat.Open();
    const auto sim = [&](int pCampo) {
        return !fat.IsEmpty() && fat.Fields(pCampo).AsString() == u"S";
    };
    MudaDataEntSai->setChecked(sim(0));
    BaixaEntradaProdBaixa->setChecked(sim(1));
    InfPCustoEntSai->setChecked(sim(2));
    EntSaiSoCompras->setVisible(sim(3));
    EntSaiSoCompras->setChecked(sim(3) && sim(4));
    TQueryBdeDbExpress tlm(vConexao);
    tlm.SQL(u"SELECT UN_SAIDA_PROD_FATOR_CONVERSAO FROM PARATLM"_s);
    tlm.Open();
    UnidadeDeSaidaProdutosConversao->setChecked(!tlm.IsEmpty() && tlm.Fields(0).AsString() == u"S");
}

bool TFConfMovEnSai::validaConta(QLineEdit *pConta, const QString &pDC)
{
    const QString conta = somenteDigitosConfMovEnSai(pConta->text());
    if (!pConta->isEnabled() || conta.isEmpty())
        return true;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CONTACX FROM PCONTAS WHERE DC = :DC AND CONTACX = :C"_s);
    qry.ParamByName(u"DC"_s).AsString(pDC);
    qry.ParamByName(u"C"_s).AsString(conta);
    qry.Open();
    if (qry.IsEmpty()) {
        TMessageUtil::Alerta(u"Conta Caixa não cadastrada ou inválida!"_s, pConta);
        pConta->clear();
        return false;
    }
    if (conta.size() <= 6) {
        TMessageUtil::Alerta(u"Conta Caixa deve ser analítica !"_s, pConta);
        pConta->clear();
        return false;
    }
    pConta->setText(conta);
    return true;
}

bool TFConfMovEnSai::FValidaContaCompra()
{
    return validaConta(ContaCompraUsado, u"D"_s);
}

bool TFConfMovEnSai::FValidaContaEstorno()
{
    return validaConta(ContaEstornoUsado, u"C"_s);
}

bool TFConfMovEnSai::btOkConfClick()
{
    // The button is hidden from other users; the handler checks again.
    if (!UsuarioPodeConfigurar()) {
        TMessageUtil::Alerta(u"Somente os usuários ADMIN e MESTRE podem alterar estas "
                             "configurações."_s);
        return false;
    }
    if (!FValidaContaCompra() || !FValidaContaEstorno())
        return false;
    const auto sn = [](QCheckBox *pCaixa) { return pCaixa->isChecked() ? u"S"_s : u"N"_s; };
    try {
        TEscopoTransacao transacao(vConexao);
        TQueryBdeDbExpress cxa(vConexao);
        cxa.SQL(u"UPDATE PARACXA SET CONTACOMPRAUSADO = :C, CONTAESTORNOUSADO = :E"_s);
        cxa.ParamByName(u"C"_s).AsString(somenteDigitosConfMovEnSai(ContaCompraUsado->text()));
        cxa.ParamByName(u"E"_s).AsString(somenteDigitosConfMovEnSai(ContaEstornoUsado->text()));
        cxa.ExecSql();
        TQueryBdeDbExpress fat(vConexao);
        fat.SQL(u"UPDATE PARAFAT SET ENTSAISOCOMPRAS = :S, INFPCUSTOENTSAI = :I, MUDADATAES = :M, "
                "BAIXAENTRADAPRODBAIXA = :B"_s);
        fat.ParamByName(u"S"_s).AsString(EntSaiSoCompras->isVisibleTo(this) ? sn(EntSaiSoCompras)
                                                                            : u"N"_s);
        fat.ParamByName(u"I"_s).AsString(sn(InfPCustoEntSai));
        fat.ParamByName(u"M"_s).AsString(sn(MudaDataEntSai));
        fat.ParamByName(u"B"_s).AsString(sn(BaixaEntradaProdBaixa));
        fat.ExecSql();
        TQueryBdeDbExpress tlm(vConexao);
        tlm.SQL(u"UPDATE PARATLM SET UN_SAIDA_PROD_FATOR_CONVERSAO = "
                ":PUN_SAIDA_PROD_FATOR_CONVERSAO"_s);
        tlm.ParamByName(u"PUN_SAIDA_PROD_FATOR_CONVERSAO"_s)
            .AsString(sn(UnidadeDeSaidaProdutosConversao));
        tlm.ExecSql();
        transacao.Confirma();
    } catch (const std::exception &e) {
        TMessageUtil::Erro(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}
