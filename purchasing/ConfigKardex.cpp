#include "purchasing/ConfigKardex.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/uMessageUtil.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString g_semColunaConfigKardex =
    u"Paramêtro inexistente no banco, favor atualizar a base de dados."_s;

bool faltaColunaConfigKardex(const std::exception &pErro)
{
    return mensagemDe(pErro).contains(u"Column unknown"_s, Qt::CaseInsensitive);
}

} // namespace

TFConfigKardex::TFConfigKardex(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FConfigKardex"_s);
    setWindowTitle(u"Configuração do Kardex"_s);
    auto *grupo = new QGroupBox(u" Configurações "_s, this);
    NumeroDias = new QSpinBox(grupo);
    NumeroDias->setObjectName(u"NumeroDias"_s);
    NumeroDias->setRange(0, 99999);
    ckOrdemDescricao = new QCheckBox(u"Navegação dos produtos pela descrição"_s, grupo);
    ckOrdemDescricao->setObjectName(u"ckOrdemDescricao"_s);
    ckPrecoVenda = new QCheckBox(u"Mostrar preço de venda"_s, grupo);
    ckPrecoVenda->setObjectName(u"ckPrecoVenda"_s);
    ckPrecoCusto = new QCheckBox(u"Mostrar preço de custo"_s, grupo);
    ckPrecoCusto->setObjectName(u"ckPrecoCusto"_s);
    BtOk = new QPushButton(u"Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setAutoDefault(false);
    BtSair = new QPushButton(u"Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    BtSair->setAutoDefault(false);

    auto *campos = new QFormLayout(grupo);
    campos->addRow(u"Número de dias para visualização do Kardex:"_s, NumeroDias);
    campos->addRow(ckOrdemDescricao);
    campos->addRow(ckPrecoVenda);
    campos->addRow(ckPrecoCusto);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    layout->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, [this] {
        PGravaConfiguracao();
        accept();
    });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TFConfigKardex::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"ConfigKardex"_s, windowTitle());
    PCarregaConfiguracao();
}

void TFConfigKardex::PCarregaConfiguracao()
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 NUMERODIASEXIBICAOKARDEX, ORDEMKARDEXALFABETICA, "
                "KARDEXMOSTRAPRECOVENDA, KARDEXMOSTRAPRECOCUSTO FROM PARAPDV"_s);
        qry.Open();
        if (qry.Eof()) {
            NumeroDias->setValue(0);
            return;
        }
        NumeroDias->setValue(qry.Fields(0).IsNull() ? 0 : qry.Fields(0).AsInteger());
        ckOrdemDescricao->setChecked(qry.Fields(1).AsString().trimmed() == u"S"_s);
        ckPrecoVenda->setChecked(!qry.Fields(2).IsNull() && qry.Fields(2).AsInteger() == 1);
        ckPrecoCusto->setChecked(!qry.Fields(3).IsNull() && qry.Fields(3).AsInteger() == 1);
    } catch (const std::exception &e) {
        NumeroDias->setValue(0);
        TMessageUtil::Alerta(faltaColunaConfigKardex(e)
                                 ? g_semColunaConfigKardex
                                 : u"Ocorreu um erro ao mostrar o paramêtro.\rMotivo: "_s
                                       + mensagemDe(e));
    }
}

void TFConfigKardex::PGravaConfiguracao()
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE PARAPDV SET NUMERODIASEXIBICAOKARDEX = :DIAS, ORDEMKARDEXALFABETICA = "
                ":ORDEM, KARDEXMOSTRAPRECOVENDA = :VENDA, KARDEXMOSTRAPRECOCUSTO = :CUSTO"_s);
        qry.ParamByName(u"DIAS"_s).AsInteger(NumeroDias->value());
        qry.ParamByName(u"ORDEM"_s).AsString(ckOrdemDescricao->isChecked() ? u"S"_s : u"N"_s);
        qry.ParamByName(u"VENDA"_s).AsInteger(ckPrecoVenda->isChecked() ? 1 : 0);
        qry.ParamByName(u"CUSTO"_s).AsInteger(ckPrecoCusto->isChecked() ? 1 : 0);
        qry.ExecSql();
        TMessageUtil::Informacao(u"Parâmetros gravados com sucesso!\rReinicie a tela para que as "
                                 "alterações surtam efeito."_s);
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(faltaColunaConfigKardex(e)
                                 ? g_semColunaConfigKardex
                                 : u"Não foi possível gravar as configurações.\rMotivo: "_s
                                       + mensagemDe(e));
    }
}

void TFConfigKardex::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    if (pEvento->key() == Qt::Key_Escape) {
        if (TMessageUtil::Pergunta(u"Deseja Salvar as alterações?"_s)) {
            PGravaConfiguracao();
            accept();
        }
        return;
    }
    QDialog::keyPressEvent(pEvento);
}
